#pragma once

// The application log: a plain text file (the program's name with "Info"
// added, ".log") that the start-up fills with a header, the environment and
// copies of the settings and version files. Its lines carry no stamp and go
// to no pipe, though the log owns a pipe like every CLogWFilePipe.
//
// The log is enabled when the current folder could be read at construction;
// while disabled every operation fails.

#include "foundation/LogWFilePipe.h"

#include <string>

class CAppLog : public CLogWFilePipe {
public:
    // Base name and pipe tag ("ALOG"); the folder is the current folder.
    CAppLog(const char* baseName, const char* tag);

    // A non-empty folder other than the root (blanks around it trimmed)
    // replaces the log's folder; missing folders are created; then the file
    // is opened for appending. True when it is open.
    virtual bool Open(const char* folder);
    // The text and a line break, unflushed. True when written.
    virtual bool WriteLine(const std::string& text);
    // Copies a text file into the log unchanged. True when it was copied.
    virtual bool AppendTextFile(const std::string& path);
    // The log's folder, ending with "/".
    virtual std::string GetFolder() const { return folder_; }

    bool IsEnabled() const { return enabled_; }

private:
    bool enabled_ = false;
    std::string folder_;
};
