#pragma once

// Fixture files of the camera settings tests: copied from tests/data/camparam
// into a scratch folder so that a test may save over them.

#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace camparam_test {

inline std::string FixtureBytes(const std::string& name)
{
    return testing_support::TempDir::read(std::filesystem::path(std::getenv("VARIR_TEST_DATA")) / "camparam" / name);
}

// The fixture copied into the folder under the same name; returns its path.
inline std::string CopyFixture(const testing_support::TempDir& dir, const std::string& name)
{
    return dir.write(name, FixtureBytes(name)).string();
}

// A path whose folder does not exist, so that every write to it fails.
inline std::string UnwritablePath(const testing_support::TempDir& dir, const std::string& name)
{
    return (dir / "missing-folder" / name).string();
}

} // namespace camparam_test
