#include "support/Environment.h"

#include <cstdlib>

namespace testing_support {

void SetDefaultEnvironment()
{
    setenv("VARIR_BIN_DIR", VARIR_TEST_BIN_DIR, 0);
    setenv("VARIR_TEST_DATA", VARIR_TEST_DATA_DIR, 0);
}

} // namespace testing_support
