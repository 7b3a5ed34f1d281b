// The web import's test run and the user's gestures on its window.
#include "tests/support/import/WebImportRun.h"

#include "core/IniFile.h"
#include "core/Registry.h"
#include "import/FrmImportRR.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace TestSupport {

WebImportRun::WebImportRun() {
    m_keyWasSet = qEnvironmentVariableIsSet("BANDWRIGHT_APP_KEY");
    m_previousKey = qgetenv("BANDWRIGHT_APP_KEY");
    qputenv("BANDWRIGHT_APP_KEY", "123456789");
    ImportWorld::Install(service);
    localUrl = service.baseUrl(QStringLiteral("/local/"));
    beforeStart = [this] {
        Class_INI ini;
        ini.setFile_Name(folder.file(QStringLiteral("Main.ini")));
        const QString section = QStringLiteral("RadioRef");
        ini.WriteKey(section, QStringLiteral("DBaseVersion"), QStringLiteral("999"));
        ini.WriteKey(section, QStringLiteral("DBaseIndex"), QString::number(dbaseIndex));
        ini.WriteKey(section, QStringLiteral("DBaseEndUsr"), service.baseUrl());
        ini.WriteKey(section, QStringLiteral("DBaseLocUsr"), localUrl);
    };
}

WebImportRun::~WebImportRun() {
    if (m_keyWasSet)
        qputenv("BANDWRIGHT_APP_KEY", m_previousKey);
    else
        qunsetenv("BANDWRIGHT_APP_KEY");
}

void WebImportRun::remember(const QString& name, const QString& password, const QString& zip) {
    Registry::Save_Setting(Registry::TextValue, name, QStringLiteral("WebName"));
    Registry::Save_Setting(Registry::ProtectedValue, password, QStringLiteral("WebWord"));
    Registry::Save_Setting(Registry::TextValue, zip, QStringLiteral("ZipCode"));
}

FrmImportRR* WebImportRun::openImport() {
    if (!form() || !triggerMenuItem(*form(), QStringLiteral("&Web Import"))) return nullptr;
    m_import = nullptr;
    for (FrmImportRR* w : form()->findChildren<FrmImportRR*>())
        if (w->IsLoaded()) m_import = w;
    if (!m_import || !QTest::qWaitForWindowExposed(m_import.data())) return nullptr;
    return m_import;
}

FrmImportRR* WebImportRun::openLoggedIn() {
    remember(QLatin1String(ImportWorld::User), QLatin1String(ImportWorld::Password));
    if (!start()) return nullptr;
    FrmImportRR* w = openImport();
    if (!w || !click(*w->LogInBtn()) || !w->LoggedIn()) return nullptr;
    return w;
}

QStringList WebImportRun::operationsSince(int from) const {
    QStringList out;
    for (int i = from; i < service.requests.size(); ++i) out << service.requests[i].operation;
    return out;
}

QString WebImportRun::lastParam(const QString& operation, const QString& param) const {
    for (qsizetype i = service.requests.size() - 1; i >= 0; --i)
        if (service.requests[i].operation == operation) return service.requests[i].param(param);
    return {};
}

bool click(QAbstractButton& button) {
    if (!button.isVisible() || !button.isEnabled()) return false;
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    return true;
}

bool clickLabel(QLabel& label) {
    if (!label.isVisible()) return false;
    QTest::mouseClick(&label, Qt::LeftButton, {}, label.rect().center());
    return true;
}

bool pick(QComboBox& box, const QString& text) {
    const int index = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!box.isVisible() || !box.isEnabled() || index < 0) return false;
    // F4 opens the list, as a click does, without taking the next release
    // for the end of that click.
    QTest::keyClick(&box, Qt::Key_F4);
    QAbstractItemView* view = box.view();
    if (!QTest::qWaitFor([&] { return view->isVisible(); }, 2000)) return false;
    const QModelIndex item = view->model()->index(index, box.modelColumn(), view->rootIndex());
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    return QTest::qWaitFor([&] { return !view->isVisible(); }, 2000);
}

void typeInto(QLineEdit& box, const QString& text, bool enter, bool replace) {
    if (replace) QTest::keySequence(&box, QKeySequence::SelectAll);
    QTest::keyClicks(&box, text);
    if (enter) QTest::keyClick(&box, Qt::Key_Return);
}

bool triggerItem(const QWidget& window, const QString& caption) {
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == caption && !a->isSeparator()) {
            if (!a->isVisible() || !a->isEnabled()) return false;
            a->trigger();
            return true;
        }
    return false;
}

QStringList items(const QComboBox& box) {
    QStringList out;
    for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
    return out;
}

}  // namespace TestSupport
