#pragma once

// A text log file whose lines can be stamped with the millisecond tick count
// ("<ticks> : <text>"). The file is named folder/<base><index>.<extension>;
// index kNoIndex leaves the number out.

#include "foundation/SafeCritSec.h"

#include <cstdint>
#include <fstream>
#include <string>

class obrLogWFile : public std::ofstream {
public:
    static constexpr uint16_t kNoIndex = 0xFFFF;

    obrLogWFile(const char* baseName, uint16_t index, const char* extension);
    ~obrLogWFile() override = default;

    // Closes an open file and opens the named one in `folder` with `mode`
    // (output is always added). True when the file is open.
    bool OpenLogFile(const std::string& folder, std::ios::openmode mode);
    // The stamp, the text and a line break unless the text ends with one.
    // False when no file is open or the write failed.
    virtual bool WriteStampedLine(const std::string& text);
    // The stamp and the text, nothing added.
    virtual bool WriteStamped(const std::string& text);

    // The path of the file last opened; empty before.
    const std::string& CurrentPath() const { return currentPath_; }
    // The path OpenLogFile would open in `folder`.
    std::string LogFilePath(const std::string& folder) const;

protected:
    SafeCritSec lock_;

private:
    bool Write(const std::string& text, bool asLine);

    std::string baseName_;
    uint16_t index_;
    std::string extension_;
    std::string currentPath_;
};
