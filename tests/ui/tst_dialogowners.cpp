// Message boxes and file dialogs belong to the window whose command opened
// them, under a real window manager (with_window_manager.sh: Xvfb with
// openbox) with the real dialogs: a refusal after a file dialog opens over
// the main window, and the CSV import's file dialog and its error box open
// over the import window, which has the focus again when they close.

#include "core/Globals.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/ui/MainWindowTestSupport.h"
#include "tests/support/ui/X11Windows.h"
#include "ui/csv/FrmCsvImport.h"
#include "widgets/DesktopServices.h"
#include "widgets/DialogOwner.h"
#include "widgets/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>


using TestSupport::MainWindowRun;

namespace {

// The program with the real screen, message boxes and file dialogs.
struct RealDialogs {
    MainWindowRun program;
    QtScreenInfo screen;
    QtMessageBoxes messages;
    QtFileDialogs files;

    RealDialogs() {
        DialogOwner::Follow();
        Platform::setScreen(&screen);
        program.files.real = &files;
    }
    ~RealDialogs() {
        Platform::setScreen(nullptr);
        Platform::setMessages(&program.messages);
    }
    // After the start, whose "In Use!" box the double answers; the file
    // dialogs get the main window as the program's main gives it them.
    void useRealMessageBoxes() {
        Platform::setMessages(&messages);
        files.setParent(program.form());
    }
};

// What a modal window showed of itself.
struct Seen {
    QString kind;  // "file dialog", "message box" or the class
    QPointer<QWidget> owner;
    QRect frame;
};

// Answers the next modal window and then `more` after it, each once the
// one before has gone: a file dialog gets `path` typed into its name box
// and accepted, a message box is closed. Records what each showed.
void answerNext(QList<Seen>& seen, const QString& path = {}, int more = 0) {
    TestSupport::answerNextModal([&seen, path, more](QWidget& w) {
        Seen s;
        s.owner = w.parentWidget() ? w.parentWidget()->window() : nullptr;
        QPointer<QWidget> open = &w;
        if (QTest::qWaitForWindowExposed(&w)) {
            // Placed by the window manager once it has a frame.
            (void)QTest::qWaitFor([&] { return w.frameGeometry() != w.geometry(); }, 2000);
        }
        s.frame = w.frameGeometry();
        auto* dialog = qobject_cast<QFileDialog*>(&w);
        s.kind = dialog ? QStringLiteral("file dialog")
                 : qobject_cast<QMessageBox*>(&w) ? QStringLiteral("message box")
                                                  : QString::fromLatin1(w.metaObject()->className());
        seen.append(s);
        if (more > 0) {
            auto* next = new QTimer(qApp);
            QObject::connect(next, &QTimer::timeout, next, [next, open, &seen, more] {
                if (open && open->isVisible()) return;
                next->deleteLater();
                answerNext(seen, {}, more - 1);
            });
            next->start(10);
        }
        if (!dialog) return w.close(), void();
        TestSupport::typeAndAccept(*dialog, path);
    }, 10000);
}

// The middle of `inner` lies on `outer`.
bool over(const QRect& inner, const QRect& outer) { return outer.contains(inner.center()); }

}  // namespace

class TestDialogOwners : public QObject {
    Q_OBJECT

private slots:
    // "Profiles.ini" cannot be loaded as profile 1: the refusal shows over
    // the main window, not in the middle of the screen.
    void refusalAfterAFileDialogShowsOverItsWindow() {
        RealDialogs run;
        // The main window in the upper left; the screen's middle is off it.
        run.program.folder.write(QStringLiteral("Main.ini"), "[Settings]\r\nMainWindowPos=750,750\r\n");
        run.program.folder.write(QStringLiteral("Profiles.ini"), "[Profiles]\r\nProfile01=Fire\r\n");
        MainForm* form = run.program.start();
        QVERIFY(form);
        run.useRealMessageBoxes();
        TestSupport::pickTab(*form->findChild<QTabBar*>(QStringLiteral("ProfileTab")), 1);
        QVERIFY(!form->frameGeometry().contains(form->screen()->geometry().center()));

        QList<Seen> seen;
        answerNext(seen, run.program.folder.file(QStringLiteral("Profiles.ini")), 1);
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("Load Profile")));
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen[0].kind, QStringLiteral("file dialog"));
        QCOMPARE(seen[0].owner.data(), form);
        QCOMPARE(seen[1].kind, QStringLiteral("message box"));
        QCOMPARE(seen[1].owner.data(), form);
        QVERIFY2(over(seen[1].frame, form->frameGeometry()),
                 qPrintable(QStringLiteral("box at %1,%2, main window at %3,%4 %5x%6")
                                .arg(seen[1].frame.x()).arg(seen[1].frame.y())
                                .arg(form->frameGeometry().x()).arg(form->frameGeometry().y())
                                .arg(form->frameGeometry().width()).arg(form->frameGeometry().height())));
        QCOMPARE(ProfData[1].ProfileName, QStringLiteral("Fire"));
    }

    // The CSV import's file dialog and the error box about the file it
    // chose open over the import window, and leave the focus there.
    void csvImportKeepsItsDialogsAndTheFocus() {
        RealDialogs run;
        run.program.folder.write(QStringLiteral("Main.ini"),
                                 "[Settings]\r\nMainWindowPos=750,750\r\nCSVWindowPos=3000,12000\r\n");
        run.program.folder.write(QStringLiteral("Empty.csv"), "");
        MainForm* form = run.program.start();
        QVERIFY(form);
        run.useRealMessageBoxes();
        QVERIFY(TestSupport::triggerMenuItem(*form, QStringLiteral("CS&V Import")));
        QPointer<FrmCsvImport> csv = form->findChild<FrmCsvImport*>();
        QVERIFY(csv);
        QVERIFY(TestSupport::X11::Focus(*csv));  // as the user's click on it

        QList<Seen> seen;
        answerNext(seen, run.program.folder.file(QStringLiteral("Empty.csv")), 1);
        csv->findChild<QPushButton*>(QStringLiteral("BankBtn_0"))->click();
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen[0].kind, QStringLiteral("file dialog"));
        QCOMPARE(seen[0].owner.data(), csv.data());
        QCOMPARE(seen[1].kind, QStringLiteral("message box"));  // the empty file's error
        QCOMPARE(seen[1].owner.data(), csv.data());
        QVERIFY(over(seen[1].frame, csv->frameGeometry()));
        QTRY_COMPARE(QApplication::activeWindow(), csv.data());
    }
};

BW_TEST_MAIN_GUI(TestDialogOwners)
#include "tst_dialogowners.moc"
