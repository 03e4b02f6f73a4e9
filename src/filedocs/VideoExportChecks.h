#pragma once

// The checks of the export dialog's fields, without widgets.

#include <cstdint>
#include <optional>
#include <string>

struct FrameSizeText {
    int32_t width = 0;
    int32_t height = 0;
};

// "WxH" with both parts multiples of 4 and at least 4; nothing otherwise.
std::optional<FrameSizeText> ParseFrameSize(const std::string& text);
// A decimal number whose integer part is above 0, as that integer part.
std::optional<int32_t> ParsePlaybackRate(const std::string& text);
// The name as the file name box keeps it: only the part after the last
// folder separator, with ".avi" appended when it has another or no extension.
std::string ExportFileName(const std::string& typed);
