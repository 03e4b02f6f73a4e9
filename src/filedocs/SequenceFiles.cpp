#include "filedocs/SequenceFiles.h"

#include "foundation/FileSearch.h"
#include "foundation/SplitPath.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

void SplitNameNumber(const std::string& name, std::string& leading, std::string& number, bool dropExtension)
{
    std::string text = name;
    if (dropExtension) {
        const size_t dot = text.rfind('.');
        if (dot != std::string::npos && dot > 0)
            text.resize(dot);
    }
    size_t start = text.size();
    while (start > 1 && std::isdigit(static_cast<unsigned char>(text[start - 1])))
        --start;
    if (start < text.size() && start > 1 && (text[start - 1] == '+' || text[start - 1] == '-'))
        --start;
    leading = text.substr(0, start);
    number = text.substr(start);
}

int32_t NameNumber(const std::string& name)
{
    std::string leading;
    std::string number;
    SplitNameNumber(name, leading, number, true);
    const long value = std::strtol(number.c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

int EnumSequenceFiles(const std::string& basePath, const std::string& dotExtension, std::vector<std::string>& names)
{
    std::string drive;
    std::string folder;
    std::string title;
    std::string ext;
    SplitPath(basePath, drive, folder, title, ext);
    std::string leading;
    std::string number;
    SplitNameNumber(title + ext, leading, number, false);
    std::vector<std::string> found;
    const int count = EnumFiles(drive + folder + leading + "*" + dotExtension, found);
    if (count < 0)
        return -1;
    std::map<int32_t, std::string> byNumber;
    // Found names come sorted, so "first found" does not depend on the
    // directory's order. A file whose own leading text differs ("a_x.bmp"
    // beside "a_0001.bmp") belongs to no sequence of this one.
    for (const std::string& name : found) {
        std::string ownLeading;
        std::string ownNumber;
        SplitNameNumber(name, ownLeading, ownNumber, true);
        if (!SameText(ownLeading, leading))
            continue;
        byNumber.emplace(NameNumber(name), name);
    }
    for (const auto& entry : byNumber)
        names.push_back(entry.second);
    return count;
}

void BuildFrameMap(const std::string& folder, const std::vector<std::string>& names, FrameMap& map,
                   int32_t& firstNumber)
{
    std::string base = folder;
    if (base.size() > 1 && base.back() != '/')
        base += '/';
    map.clear();
    firstNumber = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const int32_t number = NameNumber(names[i]);
        if (i == 0)
            firstNumber = number;
        map[number - firstNumber] = base + names[i];
    }
}
