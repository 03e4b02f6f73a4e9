#pragma once

// A private folder under /tmp for one benchmark's files, removed with
// everything in it when the benchmark ends.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

class BenchFolder {
public:
    BenchFolder()
    {
        char pattern[] = "/tmp/varir-bench-XXXXXX";
        if (!::mkdtemp(pattern))
            throw std::runtime_error("no temporary folder for the benchmark");
        folder_ = pattern;
    }
    ~BenchFolder() { std::filesystem::remove_all(folder_); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& Path() const { return folder_; }
    std::string File(const std::string& name) const { return folder_ + "/" + name; }
    // Writes the text as the file `name` in the folder; its path.
    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::string path = File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private:
    std::string folder_;
};
