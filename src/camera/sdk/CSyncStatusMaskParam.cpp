#include "camera/sdk/CSyncStatusMaskParam.h"

#include "platform/win/Format.h"

namespace camsdk {

CSyncStatusMaskParam::CSyncStatusMaskParam(const std::string& text) : text_(text)
{
    if (text.size() > 4) {
        for (size_t k = 0; k < flags_.size(); ++k)
            flags_[k] = text[k] == '1' ? 1 : 0;
    }
}

CSyncStatusMaskParam::CSyncStatusMaskParam(bool first, bool second, bool third)
{
    flags_[0] = first ? 1 : 0;
    flags_[1] = first ? 1 : 0;
    flags_[2] = third ? 1 : 0;
    flags_[3] = second || third ? 1 : 0;
    flags_[4] = 1;
    text_ = ToString();
}

std::string CSyncStatusMaskParam::ToString() const
{
    return win::FormatString("%d%d%d%d%d", flags_[0], flags_[1], flags_[2], flags_[3], flags_[4]);
}

bool CSyncStatusMaskParam::IsAnySet() const
{
    for (size_t k = 0; k < 4; ++k) {
        if (flags_[k] == 1)
            return true;
    }
    return false;
}

} // namespace camsdk
