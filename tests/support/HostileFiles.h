#pragma once

// The names a reader of outside files may be handed besides a good file: a
// FIFO (no writer: an ordinary open blocks for ever), a link to /dev/zero
// (endless bytes), a folder, a sparse file past the reader's limit (a size
// that costs no disk) and a file exactly at the limit. Each reader's test runs
// its own expectations over these rows.

#include "support/TempDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

struct HostileFile {
    const char* kind;
    std::filesystem::path path;
    bool atLimit = false; // of the limit's size exactly: read, then judged by its content
};

// The rows in `dir`; `limit` is the reader's largest readable size in bytes.
inline std::vector<HostileFile> MakeHostileFiles(const TempDir& dir, uint64_t limit)
{
    std::vector<HostileFile> rows;
    const std::filesystem::path fifo = dir / "fifo";
    if (::mkfifo(fifo.c_str(), 0600) == 0)
        rows.push_back({"Fifo", fifo});
    const std::filesystem::path zero = dir / "zero";
    std::error_code ec;
    std::filesystem::create_symlink("/dev/zero", zero, ec);
    if (!ec)
        rows.push_back({"DevZeroLink", zero});
    const std::filesystem::path folder = dir / "folder";
    std::filesystem::create_directory(folder, ec);
    rows.push_back({"Folder", folder});
    const std::filesystem::path sparse = dir / "sparse";
    { std::ofstream(sparse, std::ios::binary).put('1'); }
    std::filesystem::resize_file(sparse, limit + 1, ec);
    rows.push_back({"SparsePastTheLimit", sparse});
    const std::filesystem::path full = dir / "full";
    { std::ofstream(full, std::ios::binary).put('1'); }
    std::filesystem::resize_file(full, limit, ec);
    rows.push_back({"AtTheLimit", full, true});
    return rows;
}

} // namespace testing_support
