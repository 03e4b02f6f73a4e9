#pragma once

// The error log "VARIRError.log" in the program's folder: appended to, never
// recreated; each line starts with the local date and time and a comma.

#include "foundation/SafeCritSec.h"

#include <fstream>
#include <string>

class CRUZeduErrLog : public std::ofstream {
public:
    static constexpr const char* kFileName = "VARIRError.log";

    CRUZeduErrLog() = default;
    ~CRUZeduErrLog() override = default;

    // Opens folder/VARIRError.log for appending; true when it is open, so a
    // failed open can be retried.
    bool Open(const std::string& folder);
    // "YYYY/MM/DD hh:mm:ss," and the text (which brings its own line break),
    // flushed. False when no file is open or the write failed.
    virtual bool Write(const std::string& text);
    void Close();

private:
    SafeCritSec lock_;
};
