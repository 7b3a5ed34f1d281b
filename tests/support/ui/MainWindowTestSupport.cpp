// The main window's test helpers: the program's run and the user's gestures.
#include "tests/support/ui/MainWindowTestSupport.h"

#include "core/Globals.h"
#include "core/Startup.h"
#include "tests/support/link/LinkTestSupport.h"
#include "tests/support/link/ScannerSim.h"
#include "widgets/InPlaceEditor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace TestSupport {

MainWindowRun::MainWindowRun() { clearRegistry(); }

// A window still shown gets its normal close, and is then freed while the file and printer dialogs
// it was given still exist.
MainWindowRun::~MainWindowRun() {
    if (m_form && m_form->isVisible()) m_form->close();
    m_form.reset();
}

MainForm* MainWindowRun::start(Until until) {
    if (beforeStart) beforeStart();
    // Written before the program starts and again on every restart, so changes made to `ports` in
    // between take effect.
    MapOnlyPorts(ports);
    const bool shown = ModMain::Main([this] {
        m_form = std::make_unique<MainForm>(files, printer);
        m_form->show();
        return m_form->isVisible();
    });
    const auto started = [&] {
        startMessages = messages.calls;
        messages.calls.clear();
    };
    // A start that showed no window still moves its messages to startMessages. After the two
    // timeouts below they stay in messages.calls.
    if (!shown) return started(), nullptr;
    if (!QTest::qWaitForWindowExposed(m_form.get())) return nullptr;
    // A widget only has the focus in the active window, and typeIntoNameBox() waits for that
    // focus.
    QApplication::setActiveWindow(m_form.get());
    if (until == Until::LinkReady && !QTest::qWaitFor([this] { return m_form->LinkReady(); }, 20000)) return nullptr;
    started();
    return m_form.get();
}

bool MainWindowRun::close() {
    if (!m_form) return false;
    // The form object stays after a successful close, so form() is not null until a restart or the
    // end of the run.
    return m_form->close();
}

MainForm* MainWindowRun::restart() {
    // A window already closed is not closed twice. If the close is refused, the run goes on with
    // the same window and the caller gets null.
    if (m_form && m_form->isVisible() && !m_form->close()) return nullptr;
    m_form.reset();
    ResetGlobals();
    return start();
}

MainForm* MainWindowRun::restartAfterCrash() {
    // Destroying a widget sends it no close event, so nothing that hangs on the close takes place.
    m_form.reset();
    ResetGlobals();
    return start();
}

MainForm* MainWindowRun::startWithFiles() {
    if (!start()) return nullptr;
    // Set before restart(), whose close then finds a changed profile to write.
    ProfData[0].Changed = true;
    MainForm* form = restart();
    if (form) clearChangeMarks();
    return form;
}

void clearChangeMarks() {
    for (ProfRec& p : ProfData) {
        p.Changed = false;
        for (BankRec& b : p.Banks) b.Changed = false;
    }
}

bool typeIntoNameBox(MainForm& form, QLineEdit& nameBox, const QString& text, bool enter) {
    nameBox.setFocus();
    if (!QTest::qWaitFor([&] { return nameBox.hasFocus(); })) return false;
    // The typed keys replace the selection. With an empty `text` no key is pressed and the old
    // text stays.
    nameBox.selectAll();
    QTest::keyClicks(&nameBox, text);
    if (enter) QTest::keyClick(&nameBox, Qt::Key_Return);
    else form.findChild<QTabBar*>(QStringLiteral("BankTab"))->setFocus();
    return true;
}

MainForm* startWithScanner(MainWindowRun& run, ScannerSim& sim, int com) {
    run.folder.write(QStringLiteral("Main.ini"),
                     "[Settings]\r\nPro83Cable=3\r\nCommPort=" + QByteArray::number(com) + "\r\n");
    MainForm* form = run.start();
    // Opened only after the start, during which the COM number was mapped as `run.ports` had it.
    if (!form || !sim.open()) return nullptr;
    sim.setByteTime(std::chrono::nanoseconds(0));
    // Kept in the run's own map as well, so that a later restart() maps the port to the scanner
    // again.
    run.ports.insert(com, sim.slavePath());
    MapOnlyPorts(run.ports);
    form->Link().setTimings(ShortTimings());
    return form;
}

QStringList LinkCommands() {
    return {QStringLiteral("UploadAllBanksMenuItem"), QStringLiteral("UploadCurrBankMenuItem"),
            QStringLiteral("UploadSrchBankMenuItem"), QStringLiteral("ComPortMenuItem"),
            QStringLiteral("CableTypeMenuItem")};
}

// Keeps the order of LinkCommands(), so the result equals that list when all are enabled and is
// empty when none is.
QStringList enabledLinkCommands(const MainForm& form) {
    QStringList out;
    for (const QString& name : LinkCommands())
        if (form.findChild<QAction*>(name)->isEnabled()) out << name;
    return out;
}

QAction* menuItem(const MainForm& form, const QString& caption) {
    for (QAction* a : form.findChildren<QAction*>())
        if (a->text() == caption && !a->isSeparator()) return a;
    return nullptr;
}

bool triggerMenuItem(const MainForm& form, const QString& caption) {
    QAction* a = menuItem(form, caption);
    // trigger() does nothing on a disabled action, so without this test the caller would be told
    // that the command ran.
    if (!a || !a->isVisible() || !a->isEnabled()) return false;
    a->trigger();
    return true;
}

namespace {
QPoint cellCentre(QAbstractItemView& list, int row, int column) {
    const QModelIndex index = list.model()->index(row, column);
    // Scrolled first, because visualRect() is in viewport coordinates and a cell out of sight has
    // no point there to click.
    list.scrollTo(index);
    return list.visualRect(index).center();
}
}  // namespace

void clickCell(QAbstractItemView& list, int row, int column, Qt::MouseButton button) {
    QTest::mouseClick(list.viewport(), button, {}, cellCentre(list, row, column));
}

void doubleClickCell(QAbstractItemView& list, int row, int column) {
    const QPoint at = cellCentre(list, row, column);
    // A double-click as the platform delivers it: press, release, then
    // press and double-click, release.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

InPlaceEditor* openEditor(const MainForm& form) {
    // Closed editors can be among the form's children too, so only IsOpen() decides.
    for (InPlaceEditor* e : form.findChildren<InPlaceEditor*>())
        if (e->IsOpen()) return e;
    return nullptr;
}

bool typeIntoEditor(const MainForm& form, const QString& text, bool enter, bool replace) {
    InPlaceEditor* e = openEditor(form);
    if (!e) return false;
    // Without `replace` the keys go in at the editor's cursor and the present text stays.
    if (replace) e->selectAll();
    QTest::keyClicks(e, text);
    if (enter) QTest::keyClick(e, Qt::Key_Return);
    return true;
}

bool clearEditor(const MainForm& form) {
    InPlaceEditor* e = openEditor(form);
    if (!e) return false;
    e->selectAll();
    // A key press is needed here: typeIntoEditor() with an empty text would select everything and
    // remove nothing.
    QTest::keyClick(e, Qt::Key_Backspace);
    return true;
}

void pickTab(QTabBar& tabs, int index) {
    // A tab scrolled out of sight is brought in by the strip's arrows first.
    const QList<QToolButton*> arrows = tabs.findChildren<QToolButton*>();
    // The tab must lie wholly inside the strip. The limit on the tries ends the loop for a tab
    // that never fits, such as one wider than the strip.
    for (int tries = 0; tries < 2 * tabs.count() && !tabs.rect().contains(tabs.tabRect(index)); ++tries) {
        // In a strip from 0 to 299, a tab from 280 to 339 is cut off on the right and needs the
        // right arrow; one from -40 to 19 needs the left.
        const bool right = tabs.tabRect(index).left() >= tabs.rect().left();
        for (QToolButton* arrow : arrows)
            if (arrow->isVisible() && arrow->arrowType() == (right ? Qt::RightArrow : Qt::LeftArrow))
                QTest::mouseClick(arrow, Qt::LeftButton);
    }
    // The tab's rectangle is asked for again, as the scrolling has moved it.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
}

}  // namespace TestSupport
