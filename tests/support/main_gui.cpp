#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Qt takes LC_NUMERIC from the environment; the program puts it back too.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
