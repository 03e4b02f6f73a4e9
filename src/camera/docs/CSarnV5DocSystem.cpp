#include "camera/docs/CSarnV5Doc.h"

#include "platform/win/Format.h"

// Camera system settings: the bit field 1087 and the wait for the camera's
// playback mode.

namespace {

constexpr int32_t kBitField = 1087;
constexpr int32_t kPlayMode = 1558;
// The camera keeps its own bits 5 to 15 of the bit field.
constexpr int32_t kCameraBits = 0xFFE0;
constexpr size_t kMostBitFlags = 16;

} // namespace

std::string CSarnV5Doc::GetCamParam1087Text()
{
    return IsConnected() ? GetParamText(kBitField) : std::string("---");
}

int CSarnV5Doc::SetCamParam1087(const std::string& text)
{
    if (!IsConnected())
        return 0;
    if (text == GetCamParam1087Text())
        return 1;
    const auto wanted = static_cast<int32_t>(win::ParseLeadingInt(text));
    const int32_t current = GetParamLong(kBitField);
    return SetParamText(kBitField, win::FormatString("%ld", static_cast<long>(wanted | (current & kCameraBits))));
}

void CSarnV5Doc::GetCamParam1087Values(std::vector<int32_t>& flags)
{
    flags.clear();
    if (!IsConnected() || GetParamText(kBitField).empty())
        return;
    const int32_t bits = GetParamLong(kBitField);
    for (int bit = 0; bit < 5; ++bit)
        flags.push_back((bits >> bit) & 1);
}

int CSarnV5Doc::SetCamParam1087Bits(const std::vector<int32_t>& flags)
{
    if (flags.empty() || flags.size() > kMostBitFlags || !IsConnected())
        return 0;
    int32_t bits = GetParamText(kBitField).empty() ? 0 : GetParamLong(kBitField);
    for (size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == 0)
            bits &= ~(1 << i);
        else if (flags[i] == 1)
            bits |= 1 << i;
    }
    return SetCamParam1087(win::FormatString("%d", static_cast<int>(bits)));
}

int CSarnV5Doc::WaitForPlayStatus(const std::string& text, uint32_t intervalMs)
{
    // Waits on the pump with a deadline, and says when the camera never got there.
    const camsdk::WaitContext& wait = GetWaitContext();
    const uint32_t start = wait.now();
    for (;;) {
        if (GetParamText(kPlayMode) == text)
            return 1;
        if (!IsConnected() || wait.now() - start > statusWaitTimeout_)
            return 0;
        wait.wait([this, &text] { return GetParamText(kPlayMode) == text; }, intervalMs);
    }
}
