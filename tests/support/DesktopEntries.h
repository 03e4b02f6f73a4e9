#pragma once

// The desktop's application entries, for a test's life: the XDG data folders
// point into a folder of the test's own, so what the program finds to open a
// file or folder with does not depend on the machine. None until the test
// adds a viewer.

#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class DesktopEntries {
public:
    DesktopEntries()
    {
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
            const char* before = std::getenv(name);
            saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            setenv(name, (dir_ / name).c_str(), 1);
        }
    }
    ~DesktopEntries()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    DesktopEntries(const DesktopEntries&) = delete;
    DesktopEntries& operator=(const DesktopEntries&) = delete;

    // A program for files of the MIME type ("inode/directory": a file
    // manager).
    void AddViewer(const std::string& mimeType) const
    {
        const std::filesystem::path folder = dir_ / "XDG_DATA_HOME" / "applications";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (std::to_string(++added_) + "viewer.desktop"))
            << "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\nMimeType=" << mimeType << ";\n";
    }

private:
    TempDir dir_;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
    mutable int added_ = 0;
};

} // namespace testing_support
