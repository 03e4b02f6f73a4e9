#pragma once

// Error handling for one libjpeg object. The library's messages go to the debug
// output (warnings only the first time, trace messages never); a fatal error
// jumps back to the caller's setjmp(trap.jump) with the message code in `code`.
//
// The library is C: a longjmp skips no destructor in its frames. Each function
// that calls it therefore constructs every object that owns resources before
// its setjmp, and the library callbacks never call ERREXIT while such an object
// of their own is alive.

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

struct JpegErrorTrap {
    // Message codes of our own, after the library's; their texts are added
    // to the library's table, so they read like its own messages.
    enum : int {
        TooManyScans = 1000, // parameter: the limit
    };

    jpeg_error_mgr mgr; // first member: the library hands back this address
    std::jmp_buf jump;
    int code = 0;

    // Fills the manager and returns it for the object's `err` field.
    jpeg_error_mgr* install();
};
