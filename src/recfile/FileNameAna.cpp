#include "recfile/FileNameAna.h"

#include <cctype>

namespace {

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Finds a part suffix: "-", any characters, "V" or "v", then the part
// number right before the extension dot. A number below 2 or with a leading
// 0 is no part number: rec-V1.tvr and rec-V02.tvr are recordings of their
// own. Returns the position of the "-" (npos without a suffix) and the number.
size_t PartSuffixAt(const std::string& name, int32_t& number)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return std::string::npos;
    size_t i = dot;
    while (i > 0 && IsDigit(name[i - 1]))
        --i;
    if (i == dot || i == 0 || (name[i - 1] != 'v' && name[i - 1] != 'V'))
        return std::string::npos;
    // More digits than a part count can have are no part number either.
    if (name[i] == '0' || dot - i > 9)
        return std::string::npos;
    number = static_cast<int32_t>(std::stol(name.substr(i, dot - i)));
    return number < 2 ? std::string::npos : name.rfind('-', i - 1);
}

} // namespace

FileNameAna::FileNameAna(const std::string& p) : path(p)
{
    const size_t slash = p.rfind('/');
    if (slash == std::string::npos)
        return;
    folder = p.substr(0, slash);
    const std::string name = p.substr(slash + 1);
    int32_t number = -1;
    const size_t dash = PartSuffixAt(name, number);
    if (dash != std::string::npos) {
        stem = name.substr(0, dash);
        partNumber = number;
        return;
    }
    const size_t dot = name.rfind('.');
    stem = dot == std::string::npos ? std::string() : name.substr(0, dot);
}

std::string FileNameAna::MakePartName(int index) const
{
    if (folder.empty() || stem.empty() || index < 0)
        return {};
    if (index == 0)
        return folder + "/" + stem + ".tvr";
    return folder + "/" + stem + "-V" + std::to_string(index + 1) + ".tvr";
}
