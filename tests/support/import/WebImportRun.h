#pragma once
// The web import's test run: the real program (MainWindowRun) with the fake
// service up in the test process while the run lives, serving the import
// world, and the settings pointing at it (version 999) before each start.
// The import window is opened by "&Web Import"; the gestures below go
// through the controls' own events, as the user's do.
//
//     WebImportRun run;
//     run.remember(ImportWorld::User, ImportWorld::Password, ImportWorld::KnownZip);
//     QVERIFY(run.start());
//     FrmImportRR* w = run.openImport();
//     QVERIFY(TestSupport::click(*w->LogInBtn()));
//     QVERIFY(TestSupport::pick(*w->CboState(), "Ohio"));

#include "tests/support/import/ImportWorld.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "tests/support/webservice/FakeService.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>

class AnswerTree;
class FrmImportRR;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

namespace TestSupport {

class WebImportRun : public MainWindowRun {
public:
    WebImportRun();
    ~WebImportRun();
    WebImportRun(const WebImportRun&) = delete;
    WebImportRun& operator=(const WebImportRun&) = delete;

    // The settings of the next start: the service at the fake's "/soap2/",
    // a local address at its "/local/" (localUrl), `dbaseIndex` choosing.
    int dbaseIndex = 0;
    QString localUrl;

    // Remembered values as a previous run left them: the name and zip code
    // in the settings store, the password in the keychain.
    void remember(const QString& name, const QString& password, const QString& zip = {});

    // "&Web Import" on the main window: the import window shown, or null.
    FrmImportRR* openImport();
    // The world's account remembered, the program started, the import
    // window open and logged in; null when any step fails.
    FrmImportRR* openLoggedIn();
    FrmImportRR* import() const { return m_import; }

    // The operations of the requests sent since `from` (an index into
    // service.requests), descriptions and base pages included.
    QStringList operationsSince(int from = 0) const;
    // The value of `param` in the last request of `operation`; "" when none.
    QString lastParam(const QString& operation, const QString& param) const;

    FakeService service;

private:
    QByteArray m_previousKey;
    bool m_keyWasSet = false;
    QPointer<FrmImportRR> m_import;
};

// The program with the world's account, logged in, no zip code: the
// import window, or null.
FrmImportRR* loggedIn(WebImportRun& run);
// One step of the cascade: "country:", "state:", "county:" or "system:"
// and an item, or "option:" and 0, 1 or 2 for a click on that display type.
bool step(FrmImportRR& w, const QString& s);
// Steps one after the other; false at the first that fails.
bool steps(FrmImportRR& w, const QStringList& list);

// The user on a node of the answer tree (found by its key, its parents
// opened first): a click in its check box; the node made current and
// Space; a click on its text. False when there is no such node.
bool clickBox(AnswerTree& tree, const QString& key);
bool tick(AnswerTree& tree, const QString& key);
bool clickNode(AnswerTree& tree, const QString& key);

// A press and release on the control, as the user's click.
bool click(QAbstractButton& button);
bool clickLabel(QLabel& label);
// Opens the list and clicks the item named `text`; false when the list is
// disabled or lacks it.
bool pick(QComboBox& box, const QString& text);
// Types `text` key by key into the box where its cursor is (over all of
// its text, selected first by its shortcut, when `replace`), then Enter
// when `enter`.
void typeInto(QLineEdit& box, const QString& text, bool enter = false, bool replace = false);
// Triggers the import window's menu item captioned `caption`; false when
// it is missing or disabled.
bool triggerItem(const QWidget& window, const QString& caption);
// The items of a list, in order.
QStringList items(const QComboBox& box);

// The window of type W that the import window opened and that is open now;
// null when there is none.
template <typename W>
W* openWindow(const QWidget& import) {
    for (W* w : import.findChildren<W*>())
        if (w->IsLoaded()) return w;
    return nullptr;
}

// The import window's menu item `caption` triggered: the window of type W
// it shows, shown and active; null when there is none.
template <typename W>
W* openByItem(const QWidget& import, const QString& caption) {
    if (!triggerItem(import, caption)) return nullptr;
    W* w = openWindow<W>(import);
    if (!w || !QTest::qWaitForWindowExposed(w)) return nullptr;
    QApplication::setActiveWindow(w);
    return w;
}

}  // namespace TestSupport
