#include "filedocs/VideoExportChecks.h"

#include <cctype>
#include <cstdlib>

namespace {

std::optional<int32_t> WholeNumber(const std::string& text)
{
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return static_cast<int32_t>(std::atoi(text.c_str()));
}

bool EndsWithAvi(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".avi";
}

} // namespace

std::optional<FrameSizeText> ParseFrameSize(const std::string& text)
{
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    const std::optional<int32_t> w = WholeNumber(text.substr(0, x));
    const std::optional<int32_t> h = WholeNumber(text.substr(x + 1));
    if (!w || !h || *w < 4 || *h < 4 || *w % 4 != 0 || *h % 4 != 0)
        return std::nullopt;
    return FrameSizeText{*w, *h};
}

std::optional<int32_t> ParsePlaybackRate(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !(value >= 1.0) || value > 100000.0)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string ExportFileName(const std::string& typed)
{
    const size_t slash = typed.find_last_of("/\\");
    std::string name = slash == std::string::npos ? typed : typed.substr(slash + 1);
    if (!name.empty() && !EndsWithAvi(name))
        name += ".avi";
    return name;
}
