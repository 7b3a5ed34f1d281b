// The baseline of startup_window.sh: the least a Qt program does to put a
// main window of the program's size on the screen.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(627, 503);  // the main window's design size
    window.show();
    return app.exec();
}
