#include "platform/win/Executor.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    testing_support::SetDefaultEnvironment();
    const int failed = RUN_ALL_TESTS();
    // As the program: no background thread outlives it.
    win::Executor::Shared().Shutdown();
    return failed;
}
