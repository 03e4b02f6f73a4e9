// Writes the sample test folder (SampleTest.h), its recorded-data files of
// 1024 x 1024 whatever the size given.
//
// Usage: make_sample_test <folder> [frames] [size]

#include "SampleTest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [frames] [size]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 240;
    const int size = argc > 3 ? std::max(16, std::atoi(argv[3])) : 1024;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    const std::vector<std::string> failed = sample::WriteSampleTest(folder, frames, size, 1024);
    for (const std::string& what : failed)
        std::fprintf(stderr, "could not write %s in %s\n", what.c_str(), folder.c_str());
    return failed.empty() ? 0 : 1;
}
