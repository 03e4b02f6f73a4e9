#pragma once

// Shortening of cell texts that do not fit their cell: the longest prefix
// that fits together with "...", cut between characters (never inside a
// multi-byte character). Texts are UTF-8; widths come from the caller's
// measure, so the rule is tested without a display.

#include <functional>
#include <string>
#include <string_view>

namespace controls {

using TextMeasure = std::function<int(std::string_view text)>;

// `text` itself when it is empty or its width plus `margin` is at most
// `width`; otherwise the longest prefix of at least one character whose
// width plus `margin` plus the width of "..." is at most `width`, followed by
// "...". `shortened` (if given) tells which of the two happened.
std::string FitTextToWidth(const std::string& text, int width, int margin, const TextMeasure& measure,
                           bool* shortened = nullptr);

} // namespace controls
