#pragma once

// The exception record of the in-house library: where it was raised, the C
// run-time errno and the system status at that time, and a message. Thrown by
// value, caught by reference.

#include <string>

struct obrException {
    obrException() = default;
    obrException(const char* file, int line, int err, int osErr, std::string msg)
        : pFname_(file), nLine_(line), nErr_(err), osErr_(osErr), msg_(std::move(msg))
    {
    }

    const char* pFname_ = "";
    int nLine_ = 0;
    int nErr_ = 0;
    int osErr_ = 0;
    std::string msg_;
};
