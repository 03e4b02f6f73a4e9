#pragma once

// A text compared with the one kept under tests/data (VARIR_TEST_DATA);
// with VARIR_WRITE_GOLDEN set the kept text is written first (after a
// deliberate change: check its difference line by line).

#include <filesystem>
#include <string>

namespace testing_support {

// `relative` is the kept file's path below tests/data.
void ExpectGolden(const std::string& text, const std::filesystem::path& relative);

} // namespace testing_support
