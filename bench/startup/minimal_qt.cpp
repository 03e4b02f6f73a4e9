// The start-up anchor: the smallest Qt 6 program with a main window and a
// menu bar, shown as the program's main window is.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("minimal");
    window.menuBar()->addMenu("&File")->addAction("E&xit", &app, &QApplication::quit);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
