#pragma once

// Cuts a text into blank-separated arguments; runs of blanks, and blanks at
// either end, make no empty arguments.

#include <cstdint>
#include <string>
#include <vector>

class cmdarg {
public:
    explicit cmdarg(const char* text = nullptr);
    virtual ~cmdarg() = default;

    // Replaces the arguments held by those of the text.
    void Parse(const std::string& text);

    int32_t count = 0;
    std::vector<std::string> args;
};
