#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "App.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("quarn tac toe");
    // The main window's Unload ends the program; nothing else may.
    QApplication::setQuitOnLastWindowClosed(false);
    qtt::App app;
    app.Start();
    // The splash has no caption bar to show an icon in: decode it once the splash is up.
    QTimer::singleShot(0, [] {
        QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + "/icon.png"));
    });
    return QApplication::exec();
}
