#include "platform/win/DebugOutput.h"
#include "platform/win/Thread.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace win;

TEST(DebugOutput, InstalledSinkSeesEveryTextFromEveryThread)
{
    std::mutex m;
    std::vector<std::string> seen;
    InstallDebugSink([&](const std::string& text) {
        std::lock_guard lock(m);
        seen.push_back(text);
    });
    OutputDebugString("no newline");
    OutputDebugString(std::string("second\n"));
    OutputDebugString(static_cast<const char*>(nullptr));
    Thread threads[4];
    for (Thread& t : threads)
        ASSERT_TRUE(t.Start([] {
            for (int i = 0; i < 100; ++i)
                OutputDebugString("x");
            return DWORD{0};
        }));
    for (Thread& t : threads)
        t.Join();
    RemoveDebugSink();
    OutputDebugString("after removal");

    ASSERT_EQ(seen.size(), 402u);
    EXPECT_EQ(seen[0], "no newline");
    EXPECT_EQ(seen[1], "second\n");
}
