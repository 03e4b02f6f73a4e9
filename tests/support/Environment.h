#pragma once

namespace testing_support {

// Sets VARIR_BIN_DIR (the program folder of this build) and VARIR_TEST_DATA
// (tests/data) unless the caller's environment already names them.
void SetDefaultEnvironment();

} // namespace testing_support
