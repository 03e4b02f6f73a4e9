#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Widget tests never need a display; CTest also runs this program to list
    // its tests, without the test environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Qt takes LC_NUMERIC from the environment; the program puts it back too.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
