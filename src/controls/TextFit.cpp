#include "controls/TextFit.h"

#include <vector>

namespace controls {

namespace {

// Byte offsets at which each character of a UTF-8 text ends.
std::vector<size_t> CharacterEnds(const std::string& text)
{
    std::vector<size_t> ends;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation && !ends.empty())
            ends.back() = i + 1;
        else
            ends.push_back(i + 1);
    }
    return ends;
}

} // namespace

std::string FitTextToWidth(const std::string& text, int width, int margin, const TextMeasure& measure,
                           bool* shortened)
{
    if (shortened)
        *shortened = false;
    if (text.empty() || measure(text) + margin <= width)
        return text;
    if (shortened)
        *shortened = true;
    const std::vector<size_t> ends = CharacterEnds(text);
    const int dots = measure("...");
    size_t keep = ends.front();
    for (size_t k = ends.size() - 1; k >= 1; --k) {
        const std::string_view prefix(text.data(), ends[k - 1]);
        if (measure(prefix) + margin + dots <= width) {
            keep = ends[k - 1];
            break;
        }
    }
    return text.substr(0, keep) + "...";
}

} // namespace controls
