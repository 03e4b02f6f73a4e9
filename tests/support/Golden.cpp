#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

void ExpectGolden(const std::string& text, const std::filesystem::path& relative)
{
    const char* data = std::getenv("VARIR_TEST_DATA");
    ASSERT_NE(data, nullptr);
    const std::filesystem::path golden = std::filesystem::path(data) / relative;
    if (std::getenv("VARIR_WRITE_GOLDEN")) {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << text;
    }
    std::ifstream in(golden, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(text, expected.str()) << golden;
}

} // namespace testing_support
