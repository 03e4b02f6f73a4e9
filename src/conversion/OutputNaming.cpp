#include "conversion/OutputNaming.h"

#include "foundation/SplitPath.h"
#include "platform/win/Format.h"

#include <cstdlib>

namespace conversion {
namespace {

// The name's trailing run of digits (with a sign just before it) and the
// text before it.
void SplitTrailingNumber(const std::string& name, std::string& leading, std::string& digits)
{
    size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    if (start < name.size() && start > 0 && (name[start - 1] == '+' || name[start - 1] == '-'))
        --start;
    leading = name.substr(0, start);
    digits = name.substr(start);
}

} // namespace

OutputNaming::OutputNaming(const std::string& outPath, bool hiddenMode) : outPath_(outPath)
{
    std::string drive, dir, name;
    SplitPath(outPath, drive, dir, name, ext_);
    folder_ = drive + dir;
    std::string digits;
    if (hiddenMode) {
        SplitTrailingNumber(name, baseName_, digits);
        if (!digits.empty())
            startNo_ = static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
    } else {
        SplitTrailingNumber(name + "_", baseName_, digits);
    }
}

std::string OutputNaming::MakeFrameFileName(int32_t index) const
{
    return win::FormatString("%s%s%08d", folder_.c_str(), baseName_.c_str(), index + startNo_) + ext_;
}

std::string OutputNaming::InfoFilePath() const
{
    std::string path = folder_ + baseName_;
    std::string extPart = ext_;
    for (char& c : extPart)
        if (c == '.')
            c = '_';
    if (!ext_.empty() && ext_[0] != '.')
        extPart = "_" + extPart;
    if (!path.empty() && path.back() == '_') {
        const size_t kept = extPart.find_first_not_of('_');
        extPart = kept == std::string::npos ? std::string() : extPart.substr(kept);
    }
    return path + extPart + ".txt";
}

} // namespace conversion
