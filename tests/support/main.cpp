#include "support/Environment.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    testing_support::SetDefaultEnvironment();
    return RUN_ALL_TESTS();
}
