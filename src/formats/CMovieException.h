#pragma once

// What the movie classes throw when a file or stream cannot be opened or
// made: the AVIERR result (1 where the failing call gives none) and a fixed
// English text.

#include <cstdint>

struct CMovieException {
    int32_t code = 0;
    const char* message = "";
};
