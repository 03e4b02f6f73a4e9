#include "foundation/ErrLog.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using testing_support::TempDir;

TEST(ErrLog, DatedLinesAppended)
{
    TempDir dir;
    dir.write("VARIRError.log", "earlier\n");
    CRUZeduErrLog log;
    EXPECT_FALSE(log.Write("before open\n"));
    ASSERT_TRUE(log.Open(dir.path().string()));
    EXPECT_TRUE(log.Write("000001234 :first\n"));
    EXPECT_TRUE(log.Write("no line break"));
    EXPECT_TRUE(log.Write("continues\n"));
    log.Close();
    EXPECT_FALSE(log.Write("after close\n"));
    const std::regex expected(R"(earlier\n)"
                              R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d,000001234 :first\n)"
                              R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d,no line break)"
                              R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d,continues\n)");
    const std::string text = TempDir::read(dir / "VARIRError.log");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST(ErrLog, FailedOpenIsReportedAndCanBeRetried)
{
    TempDir dir;
    dir.write("file", "");
    CRUZeduErrLog log;
    EXPECT_FALSE(log.Open((dir / "file").string()));
    EXPECT_FALSE(log.Write("lost\n"));
    EXPECT_TRUE(log.Open(dir.path().string() + "/"));
    EXPECT_TRUE(log.Write("kept\n"));
}

} // namespace
