#include "camera/docs/CPZWndMoveDoc.h"

#include "camera/docs/CameraDocClasses.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <cstdlib>

namespace {

const bool registered =
    RegisterCameraDocClass(CPZWndMoveDoc::kClassName, [] { return std::make_shared<CPZWndMoveDoc>(); });

constexpr int32_t kRecWindowParam = 2107;
constexpr int32_t kPlayWindowParam = 3107;
constexpr int32_t kFrameSizeSelection = 2002;
constexpr int32_t kReadoutSwitch = 1097;
constexpr int32_t kHalfWidth = 1280;
constexpr int32_t kHalfHeight = 960;
constexpr int32_t kWindowMoveIndex = 1;

// v - ((v' + size) mod limit) when the window reaches past the limit.
int32_t KeptOnSensor(int32_t v, int32_t size, int32_t limit, bool half)
{
    const int32_t start = half ? v / 2 : v;
    return start + size > limit ? v - (start + size) % limit : v;
}

} // namespace

CPZWndMoveDoc::CPZWndMoveDoc() = default;
CPZWndMoveDoc::~CPZWndMoveDoc() = default;

int32_t CPZWndMoveDoc::GetSensorWidthWm(int32_t mode)
{
    const int32_t model = GetModelNumber();
    return mode != 0 || model == 4 || model == 11 ? kHalfWidth : 2560;
}

int32_t CPZWndMoveDoc::GetSensorHeightWm(int32_t mode)
{
    const int32_t model = GetModelNumber();
    return mode != 0 || model == 4 || model == 11 ? kHalfHeight : 1920;
}

void CPZWndMoveDoc::GetSensorSizeWm(int32_t mode, int32_t& width, int32_t& height)
{
    width = GetSensorWidthWm(mode);
    height = GetSensorHeightWm(mode);
}

bool CPZWndMoveDoc::GetRecWindowParam(CIFSZWParam2& window)
{
    return IsConnected() && window.Parse(GetParamText(kRecWindowParam));
}

bool CPZWndMoveDoc::GetPlayWindowParam(CIFSZWParam2& window)
{
    return IsConnected() && window.Parse(GetParamText(kPlayWindowParam));
}

int32_t CPZWndMoveDoc::GetRecWindowMode()
{
    CIFSZWParam2 window;
    GetRecWindowParam(window);
    return window.Flag1;
}

int32_t CPZWndMoveDoc::GetPlayWindowMode()
{
    CIFSZWParam2 window;
    GetPlayWindowParam(window);
    return window.Flag1;
}

bool CPZWndMoveDoc::IsCustomFrameSize()
{
    CIFSZWParam2 window;
    GetRecWindowParam(window);
    return window.Flag2 == 0;
}

bool CPZWndMoveDoc::CheckWindowSize(int32_t& width, int32_t& height, int32_t mode)
{
    if (mode == 0)
        return true;
    if (width <= GetSensorWidthWm(mode) && height <= GetSensorHeightWm(mode))
        return true;
    width = kHalfWidth;
    height = kHalfHeight;
    return false;
}

void CPZWndMoveDoc::ClampWindowPosition(int32_t& x, int32_t& y, int32_t& width, int32_t& height, int32_t mode)
{
    CheckWindowSize(width, height, mode);
    const int32_t sensorWidth = GetSensorWidth(mode);
    const int32_t sensorHeight = GetSensorHeight(mode);
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    x = KeptOnSensor(x, width, sensorWidth, mode != 0);
    y = KeptOnSensor(y, height, sensorHeight, mode != 0);
}

bool CPZWndMoveDoc::LimitWindowToMode(CIFSZWParam2& window)
{
    if (window.Flag1 == 0)
        return true;
    uint32_t width = 0;
    uint32_t height = 0;
    window.GetWidth(width, 0);
    window.GetHeight(height, 0);
    const auto limitWidth = static_cast<uint32_t>(GetSensorWidthWm(window.Flag1));
    const auto limitHeight = static_cast<uint32_t>(GetSensorHeightWm(window.Flag1));
    if (width <= limitWidth && height <= limitHeight)
        return true;
    if (window.Flag2 == 0) {
        window.SetWidth(limitWidth, 0);
        window.SetHeight(limitHeight, 0);
    }
    return false;
}

void CPZWndMoveDoc::GetCenteredWindowPos(int32_t width, int32_t height, int32_t mode, int32_t& x, int32_t& y)
{
    x = (GetSensorWidth(mode) / 2 - width / 2) / kGridX * kGridX;
    y = (GetSensorHeight(mode) / 2 - height / 2) / kGridY * kGridY;
}

int CPZWndMoveDoc::SetRecWindowParam(CIFSZWParam2& window)
{
    if (!IsConnected())
        return 0;
    LimitWindowToMode(window);
    const std::string text = window.ToString();
    if (text == GetParamText(kRecWindowParam))
        return 1;
    CIFSZWParam2 current;
    GetRecWindowParam(current);
    if (IsView() && GetParamText(kReadoutSwitch) == "ON" && window.Flag1 != current.Flag1)
        return RouteSetting(kRecWindowParam, text);
    return SetParamText(kRecWindowParam, text);
}

int32_t CPZWndMoveDoc::GetFrameSizeIndex()
{
    std::vector<std::string> words;
    SplitCString(GetParamText(kFrameSizeSelection), ' ', words, false);
    return words.empty() ? kWindowMoveIndex : static_cast<int32_t>(std::strtol(words[0].c_str(), nullptr, 10));
}

int CPZWndMoveDoc::SelectWindowMoveIndex()
{
    return SetParamText(kFrameSizeSelection, win::FormatString("%d", kWindowMoveIndex));
}

int CPZWndMoveDoc::SetCustomWindow(int32_t rate, int32_t width, int32_t height, int32_t mode)
{
    CIFSZWParam2 current;
    GetRecWindowParam(current);
    uint32_t currentX = 0;
    uint32_t currentY = 0;
    current.GetX(currentX, 0);
    current.GetY(currentY, 0);
    auto x = static_cast<int32_t>(currentX);
    auto y = static_cast<int32_t>(currentY);
    ClampWindowPosition(x, y, width, height, mode);
    CIFSZWParam2 window;
    window.FrameRate = rate;
    window.Flag1 = mode;
    window.Flag2 = 0;
    window.Windows.push_back({static_cast<uint32_t>(x), static_cast<uint32_t>(y), static_cast<uint32_t>(width),
                              static_cast<uint32_t>(height)});
    const int result = SetRecWindowParam(window);
    if (result != 1)
        return result;
    if (GetFrameSizeIndex() != kWindowMoveIndex)
        SelectWindowMoveIndex();
    int32_t customRate = 0;
    int32_t customWidth = 0;
    int32_t customHeight = 0;
    GetCustomFrameSize(customRate, customWidth, customHeight);
    if (customRate != rate || customWidth != width || customHeight != height)
        SetCustomFrameSize(rate, width, height, false);
    return result;
}

int CPZWndMoveDoc::SetWindowHalfMode(const std::string& word)
{
    if (GetFrameSizeIndex() != kWindowMoveIndex)
        return 0;
    CIFSZWParam2 window;
    if (!GetRecWindowParam(window))
        return 0;
    window.Flag1 = word == "ON" ? 1 : 0;
    if (window.Flag2 == 0 && !window.Windows.empty()) {
        Rect<uint32_t>& w = window.Windows.front();
        auto x = static_cast<int32_t>(w.x);
        auto y = static_cast<int32_t>(w.y);
        auto width = static_cast<int32_t>(w.width);
        auto height = static_cast<int32_t>(w.height);
        ClampWindowPosition(x, y, width, height, window.Flag1);
        w = {static_cast<uint32_t>(x), static_cast<uint32_t>(y), static_cast<uint32_t>(width),
             static_cast<uint32_t>(height)};
    }
    return SetRecWindowParam(window);
}

int CPZWndMoveDoc::GetWindowHalfModeList(std::vector<std::string>& list)
{
    list.emplace_back("OFF");
    list.emplace_back("ON");
    return 1;
}
