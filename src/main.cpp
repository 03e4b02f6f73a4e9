#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt takes LC_NUMERIC from the environment; numbers in files and texts are
    // always written with a point.
    std::setlocale(LC_NUMERIC, "C");

    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("VARIR"));
    frame.setCentralWidget(new QMdiArea(&frame));
    frame.showMaximized();
    return app.exec();
}
