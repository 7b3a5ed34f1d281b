// The web import's test run and the user's gestures on its window.
#include "tests/support/import/WebImportRun.h"

#include "core/IniFile.h"
#include "core/Registry.h"
#include "import/AnswerTree.h"
#include "import/FrmImportRR.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

namespace TestSupport {

// The key has to be in the environment before the program starts. Whether it was set is kept
// beside its value, because a variable set to nothing and a missing one both read as empty.
WebImportRun::WebImportRun() {
    m_keyWasSet = qEnvironmentVariableIsSet("BANDWRIGHT_APP_KEY");
    m_previousKey = qgetenv("BANDWRIGHT_APP_KEY");
    qputenv("BANDWRIGHT_APP_KEY", "123456789");
    ImportWorld::Install(service);
    localUrl = service.baseUrl(QStringLiteral("/local/"));
    // Runs at the start, not here, so changes a test makes to dbaseIndex or localUrl after
    // construction still reach the settings file.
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

// Puts the environment back for later tests in the same process: an earlier value is restored,
// even an empty one, and a variable that did not exist is removed again.
WebImportRun::~WebImportRun() {
    if (m_keyWasSet)
        qputenv("BANDWRIGHT_APP_KEY", m_previousKey);
    else
        qunsetenv("BANDWRIGHT_APP_KEY");
}

// All three values are written each time, so leaving out the zip code stores an empty one over any
// earlier value.
void WebImportRun::remember(const QString& name, const QString& password, const QString& zip) {
    Registry::Save_Setting(Registry::TextValue, name, QStringLiteral("WebName"));
    Registry::Save_Setting(Registry::ProtectedValue, password, QStringLiteral("WebWord"));
    Registry::Save_Setting(Registry::TextValue, zip, QStringLiteral("ZipCode"));
}

FrmImportRR* WebImportRun::openImport() {
    if (!form() || !triggerMenuItem(*form(), QStringLiteral("&Web Import"))) return nullptr;
    // Cleared first so that a window from an earlier opening is not taken for the new one. Of the
    // import windows under the main window only a loaded one counts, and the last found wins.
    m_import = nullptr;
    for (FrmImportRR* w : form()->findChildren<FrmImportRR*>())
        if (w->IsLoaded()) m_import = w;
    if (!m_import || !QTest::qWaitForWindowExposed(m_import.data())) return nullptr;
    return m_import;
}

// The account must be remembered before the start, and the window opened after it. A successful
// click proves only that the button could be pressed, so LoggedIn() decides; it is read at once,
// which requires the login to be finished when the click returns.
FrmImportRR* WebImportRun::openLoggedIn() {
    remember(QLatin1String(ImportWorld::User), QLatin1String(ImportWorld::Password));
    if (!start()) return nullptr;
    FrmImportRR* w = openImport();
    if (!w || !click(*w->LogInBtn()) || !w->LoggedIn()) return nullptr;
    return w;
}

// Take service.requests.size() before a gesture and pass it here to see only what that gesture
// sent. An index at or past the end gives an empty list.
QStringList WebImportRun::operationsSince(int from) const {
    QStringList out;
    for (int i = from; i < service.requests.size(); ++i) out << service.requests[i].operation;
    return out;
}

QString WebImportRun::lastParam(const QString& operation, const QString& param) const {
    // Searches from the newest request back. The signed index makes an empty request list start at
    // -1 and skip the loop.
    for (qsizetype i = service.requests.size() - 1; i >= 0; --i)
        if (service.requests[i].operation == operation) return service.requests[i].param(param);
    return {};
}

FrmImportRR* loggedIn(WebImportRun& run) {
    run.remember(QLatin1String(ImportWorld::User), QLatin1String(ImportWorld::Password));
    if (!run.start()) return nullptr;
    FrmImportRR* w = run.openImport();
    if (!w || !click(*w->LogInBtn()) || !w->LoggedIn()) return nullptr;
    return w;
}

bool step(FrmImportRR& w, const QString& s) {
    // Splits at the first colon only, so an item may contain colons itself: "county:A:B" picks
    // "A:B". For "option:2" the button looked for is TypeOpt_2.
    const QString what = s.section(u':', 0, 0), item = s.section(u':', 1);
    if (what == u"option") {
        auto* option = w.findChild<QRadioButton*>(QStringLiteral("TypeOpt_%1").arg(item));
        return option && click(*option);
    }
    // These names run parallel to the words in the list below and must keep the same order. An
    // unknown word gives -1 and the step fails.
    const char* names[] = {"CboCountry", "CboState", "CboCounty", "CboSystem"};
    const int at = QStringList{"country", "state", "county", "system"}.indexOf(what);
    return at >= 0 && pick(*w.findChild<QComboBox*>(QLatin1String(names[at])), item);
}

// Stops at the first failure, because each choice in the cascade builds on those before it.
bool steps(FrmImportRR& w, const QStringList& list) {
    for (const QString& s : list)
        if (!step(w, s)) return false;
    return true;
}

namespace {

// The node's model index, made visible.
QModelIndex shown(AnswerTree& tree, const QString& key) {
    // Scrolling has to come before any position is measured: visualRect is relative to the
    // viewport and changes as the tree scrolls.
    const QModelIndex at = tree.IndexOf(tree.Find(key));
    if (at.isValid()) tree.scrollTo(at);
    return at;
}

// The middle of the node's check box, or a point a little into its text.
QPoint inside(AnswerTree& tree, const QModelIndex& at, QStyle::SubElement element) {
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.rect = tree.visualRect(at);
    // The style lays out a check box and text only when these features are set; without them the
    // rectangle asked for would not match the drawn row.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect r = tree.style()->subElementRect(element, &option, &tree);
    return element == QStyle::SE_ItemViewItemText ? QPoint(r.left() + 6, r.center().y()) : r.center();
}

bool clickAt(AnswerTree& tree, const QString& key, QStyle::SubElement element) {
    const QModelIndex at = shown(tree, key);
    if (!at.isValid()) return false;
    // The event goes to the viewport, since the point is in the viewport's coordinates, not the
    // tree's.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, inside(tree, at, element));
    return true;
}

}  // namespace

bool clickBox(AnswerTree& tree, const QString& key) { return clickAt(tree, key, QStyle::SE_ItemViewItemCheckIndicator); }

// Space acts on the current node, so that is set first. True means the node was found and the key
// sent, not that its tick changed.
bool tick(AnswerTree& tree, const QString& key) {
    const QModelIndex at = shown(tree, key);
    if (!at.isValid()) return false;
    tree.setCurrentIndex(at);
    QTest::keyClick(&tree, Qt::Key_Space);
    return true;
}

bool clickNode(AnswerTree& tree, const QString& key) { return clickAt(tree, key, QStyle::SE_ItemViewItemText); }

bool click(QAbstractButton& button) {
    // Checked beforehand so that a button the user could not press makes the gesture fail visibly
    // in the test.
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
    // Matches the whole text with its case; of several equal items the first is taken.
    const int index = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!box.isVisible() || !box.isEnabled() || index < 0) return false;
    // F4 opens the list, as a click does, without taking the next release
    // for the end of that click.
    QTest::keyClick(&box, Qt::Key_F4);
    QAbstractItemView* view = box.view();
    if (!QTest::qWaitFor([&] { return view->isVisible(); }, 2000)) return false;
    // The row alone is not enough: the list shows the box's model column below the view's root
    // index.
    const QModelIndex item = view->model()->index(index, box.modelColumn(), view->rootIndex());
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // The list closing within two seconds is the sign that the click was taken; if it stays open
    // the pick counts as failed.
    return QTest::qWaitFor([&] { return !view->isVisible(); }, 2000);
}

// Without replace the text goes in at the cursor, so existing text stays and surrounds it.
void typeInto(QLineEdit& box, const QString& text, bool enter, bool replace) {
    if (replace) QTest::keySequence(&box, QKeySequence::SelectAll);
    QTest::keyClicks(&box, text);
    if (enter) QTest::keyClick(&box, Qt::Key_Return);
}

bool triggerItem(const QWidget& window, const QString& caption) {
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == caption && !a->isSeparator()) {
            // The first action with this caption decides; if it is hidden or disabled, no later
            // one is tried. The check is needed because triggering a disabled action does nothing
            // and reports nothing.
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
