#pragma once

// The report library this build made, opened as the program opens it.

#include "options/PagesmithApi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path BuiltPagesmithFile()
{
    const char* bin = std::getenv("VARIR_BIN_DIR");
    return std::filesystem::path(bin ? bin : ".") / "libPagesmith.so";
}

inline PagesmithApi BuiltPagesmith()
{
    std::string error;
    PagesmithApi api = LoadPagesmith(BuiltPagesmithFile(), &error);
    EXPECT_TRUE(api.Initialize) << error;
    return api;
}
