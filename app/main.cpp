#include "core/AppInfo.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(AppInfo::Title());
    window.show();
    return app.exec();
}
