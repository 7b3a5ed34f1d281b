// Every window with a saved position reopens where it closed, under a real
// window manager (tests/support/with_window_manager.sh runs this on Xvfb
// with openbox): the saved position is where the window's frame goes, so
// opening and closing a window, moving it as the user does, and starting
// the program again never move it.

#include "core/Globals.h"
#include "link/ui/FrmSelCable.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "tests/support/ui/X11Windows.h"
#include "ui/csv/FrmCsvImport.h"
#include "widgets/DesktopServices.h"

#include <QApplication>
#include <QPointer>

#include <functional>
#include <optional>

using TestSupport::MainWindowRun;
using TestSupport::X11::FramePosition;
using TestSupport::X11::MoveFrame;

namespace {

enum class Window { Main, ComSettings, CableType, PrintPreview, CsvImport };

// The saved position of each window and the key it is stored under.
FormPos& savedPosition(Window w) {
    switch (w) {
    case Window::Main: return MainWindowPos;
    case Window::ComSettings: return COMSetWindowPos;
    case Window::CableType: return SCWindowPos;
    case Window::PrintPreview: return PPWindowPos;
    case Window::CsvImport: return CSVWindowPos;
    }
    return MainWindowPos;
}

const char* savedKey(Window w) {
    switch (w) {
    case Window::Main: return "MainWindowPos";
    case Window::ComSettings: return "COMSetWindowPos";
    case Window::CableType: return "SCWindowPos";
    case Window::PrintPreview: return "PPWindowPos";
    case Window::CsvImport: return "CSVWindowPos";
    }
    return "";
}

QPoint pixels(const FormPos& p) { return {p.Left / TwipsPerPixel, p.Top / TwipsPerPixel}; }

// The program on the real screen, started with `mainIni` as its settings.
struct Run {
    MainWindowRun program;
    QtScreenInfo realScreen;

    explicit Run(const QByteArray& mainIni) {
        program.folder.write(QStringLiteral("Main.ini"), mainIni);
        Platform::setScreen(&realScreen);
    }
    ~Run() { Platform::setScreen(nullptr); }
};

// The window of that type the main window has open, or null.
template <typename Form>
QWidget* loaded(const MainForm& form) {
    for (Form* w : form.findChildren<Form*>())
        if (w->IsLoaded() && w->isVisible()) return w;
    return nullptr;
}

// Opens the window as the user does, runs `look` on it while it is open,
// and closes it by its close box. The main window is opened by the start.
bool openAndClose(MainForm& form, Window w, const std::function<void(QWidget&)>& look) {
    bool looked = false;
    auto lookAndClose = [&](QWidget& window) {
        if (!QTest::qWaitForWindowExposed(&window)) return window.close(), void();
        look(window);
        looked = true;
        window.close();
    };
    switch (w) {
    case Window::Main:
        lookAndClose(form);
        return looked;
    case Window::ComSettings:
    case Window::PrintPreview:
        // Modal: looked at from inside its own loop.
        TestSupport::answerNextModal(lookAndClose, 10000);
        if (!TestSupport::triggerMenuItem(form, w == Window::ComSettings ? QStringLiteral("CO&M Port")
                                                                          : QStringLiteral("&Print Current Bank")))
            return false;
        return looked && !QApplication::activeModalWidget();
    case Window::CableType:
    case Window::CsvImport: {
        if (!TestSupport::triggerMenuItem(form, w == Window::CableType ? QStringLiteral("Cable &Type")
                                                                        : QStringLiteral("CS&V Import")))
            return false;
        QPointer<QWidget> window = w == Window::CableType ? loaded<FrmSelCable>(form) : loaded<FrmCsvImport>(form);
        if (!window) return false;
        lookAndClose(*window);
        // Gone, as after the user's next click.
        return looked && QTest::qWaitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !window;
        });
    }
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(Window)

class TestWindowPositions : public QObject {
    Q_OBJECT

private slots:
    void reopensWhereItClosed_data() {
        QTest::addColumn<Window>("window");
        QTest::newRow("main window") << Window::Main;
        QTest::newRow("COM Settings") << Window::ComSettings;
        QTest::newRow("cable type") << Window::CableType;
        QTest::newRow("print preview") << Window::PrintPreview;
        QTest::newRow("CSV import") << Window::CsvImport;
    }

    // Opened at its saved position, again and again, then moved by the
    // window manager: it opens there next time, in this run and the next.
    void reopensWhereItClosed() {
        QFETCH(Window, window);
        const QPoint saved(300, 200);  // 4500 and 3000 twips
        QByteArray ini = QByteArrayLiteral("[Settings]\r\n") + savedKey(window) + "=3000,4500\r\n";
        if (window != Window::Main) ini += "MainWindowPos=600,600\r\n";
        Run run(ini);
        MainForm* form = run.program.start();
        QVERIFY(form);

        // Where the window's frame is once the window manager has placed it,
        // after an opening that moves it to `moveTo` when one is given.
        QPoint moved(-1, -1);
        auto opening = [&](const QPoint& expected, std::optional<QPoint> moveTo = {}) {
            QPoint at(-1, -1);
            const bool done = openAndClose(*form, window, [&](QWidget& w) {
                (void)QTest::qWaitFor([&] { return FramePosition(w) == expected; }, 3000);
                at = FramePosition(w);
                if (moveTo) moved = MoveFrame(w, *moveTo);
            });
            if (window == Window::Main) form = run.program.restart();
            return done ? at : QPoint(-2, -2);
        };

        for (int i = 0; i < 3; ++i) {
            QCOMPARE(opening(saved), saved);
            QCOMPARE(pixels(savedPosition(window)), saved);
        }
        QCOMPARE(opening(saved, QPoint(420, 333)), saved);
        QVERIFY(moved != QPoint(-1, -1));
        QCOMPARE(pixels(savedPosition(window)), moved);
        QCOMPARE(opening(moved), moved);
        QCOMPARE(pixels(savedPosition(window)), moved);

        // The next run reads it from the settings the close wrote.
        QVERIFY(run.program.close());
        form = run.program.restart();
        QVERIFY(form);
        QCOMPARE(opening(moved), moved);
    }
};

BW_TEST_MAIN_GUI(TestWindowPositions)
#include "tst_windowpositions.moc"
