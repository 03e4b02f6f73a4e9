#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocClasses.h"
#include "camera/docs/SlicedWait.h"
#include "camparam/NumericSettingParams.h"
#include "platform/app/MessageBox.h"
#include "camparam/MemorySizeText.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdio>
#include <cstdlib>

namespace {

const bool registered = RegisterCameraDocClass(CSarnDoc::kClassName, [] { return std::make_shared<CSarnDoc>(); });

constexpr int32_t kStateParam = 1028;
constexpr int32_t kLiveParam = 1021;
constexpr int32_t kSegmentCountParam = 1025;
constexpr int32_t kMemorySizeParam = 1026;
constexpr int32_t kPlaySpeedParam = 1030;
constexpr int32_t kSyncMaskParam = 1043;
constexpr int32_t kSyncRoleParam = 1023;
constexpr int32_t kLiveSettingParam = 1065;
constexpr int32_t kCurrentSegmentParam = 1070;
constexpr uint32_t kPumpSliceMs = 100;
constexpr int32_t kSmallestSegmentMB = 160;
constexpr int32_t kV3EventState = 11;
constexpr int32_t kV3EventLink = 3;

// The control's state names, codes -1 to 23.
const char* const kStateNames[] = {"UNKNOWN", "Detached", "Detached", "WAIT",   "READY", "PLAY",  "VIEW",
                                   "ARM",     "REC",      "SAVE",     "LOAD",   "DMENU", "TIME",  "VMENU",
                                   "MENU",    "VERR",     "DERR",     "SEGMENU", "DTRANS", "LOOP", "FATAL",
                                   "BUSY",    "REC",      "CANCEL",   "TIME_END"};

int32_t ArgInt(const camsdk::V3EventArgs& args, size_t index)
{
    if (index >= args.size())
        return 0;
    return args[index].Type() == com::VT_I2 ? args[index].I2() : args[index].I4();
}

// The status text of a state code: "UNKNOWN" outside -1..23.
std::string StateName(int32_t code)
{
    if (code < -1 || code > 23)
        return "UNKNOWN";
    return kStateNames[code + 1];
}

} // namespace

CSarnDoc::CSarnDoc()
{
    numberedListLength_ = 16;
    access_.SetReadFailureReporter([](const std::string& text) { ui::MessageBox(text, ui::MB_OK); });
}

CSarnDoc::~CSarnDoc() = default;

// ---- parameter access ----

bool CSarnDoc::IsConnected() const
{
    return access_.IsConnected();
}

std::string CSarnDoc::GetParamText(int32_t id) const
{
    return access_.Text(id);
}

int32_t CSarnDoc::GetParamLong(int32_t id) const
{
    return access_.Long(id);
}

bool CSarnDoc::GetParamBool(int32_t id) const
{
    return access_.Bool(id);
}

int16_t CSarnDoc::GetParamShort(int32_t id) const
{
    return access_.Short(id);
}

int CSarnDoc::GetParamRange(int32_t id, std::string& range) const
{
    int32_t low = 0;
    int32_t high = 0;
    if (!access_.Range(id, low, high))
        return 0;
    range = win::FormatString("%ld %ld", static_cast<long>(low), static_cast<long>(high));
    return 1;
}

int CSarnDoc::SetParamText(int32_t id, const std::string& text)
{
    return access_.SetText(id, text);
}

int CSarnDoc::SetParamShort(int32_t id, int32_t value)
{
    return access_.SetShort(id, value);
}

int CSarnDoc::SetParamBool(int32_t id, bool value)
{
    return access_.SetBool(id, value);
}

int CSarnDoc::SetParamLong(int32_t id, int32_t value)
{
    return access_.SetLong(id, value);
}

int CSarnDoc::SetParamRange(int32_t id, int32_t low, int32_t high)
{
    return access_.SetRange(id, low, high);
}

int CSarnDoc::WaitParamCompletion(int32_t, uint32_t)
{
    // Every write of this family waits for its completion inside the control.
    return 1;
}

void CSarnDoc::SetCommandTimeout(uint32_t timeoutMs)
{
    statusWaitTimeout_ = timeoutMs;
}

// ---- commands ----

int CSarnDoc::CameraCommand6()
{
    return access_.Run([](camsdk::CSarnCtl& c, int16_t n) { return c.RunCmd156(n); });
}

int CSarnDoc::CameraCommand1()
{
    return access_.Run([](camsdk::CSarnCtl& c, int16_t n) { return c.RunCmd157(n); });
}

int CSarnDoc::CameraCommand2()
{
    return access_.Run([](camsdk::CSarnCtl& c, int16_t n) { return c.RunCmd158(n); });
}

int CSarnDoc::CameraCommand3()
{
    return access_.Run([](camsdk::CSarnCtl& c, int16_t n) { return c.RunCmd159(n); });
}

int CSarnDoc::CameraCommand5()
{
    return access_.Run([](camsdk::CSarnCtl& c, int16_t n) { return c.RunCmd167(n); });
}

int CSarnDoc::RefreshPositionCommand()
{
    return access_.Run([](camsdk::CSarnCtl& c, int16_t n) { return c.RunCmd160(n); });
}

// ---- state ----

void CSarnDoc::SetCameraState(int32_t code)
{
    camState_ = code;
    statusText_ = StateName(code);
}

int32_t CSarnDoc::ReadCameraState() const
{
    return IsConnected() ? GetParamLong(kStateParam) : 0;
}

void CSarnDoc::OnControlEvent(int32_t dispid, const camsdk::V3EventArgs& args)
{
    if (ArgInt(args, 0) != node_)
        return;
    if (dispid == kV3EventLink) {
        // The link changed: the frame reads the actual state next.
        camState_ = 1;
    } else if (dispid == kV3EventState) {
        SetCameraState(ArgInt(args, 1));
        if (confirmPending_) {
            confirmPending_ = false;
            commandEndEvent_.Set();
        }
    }
}

int CSarnDoc::WaitForReady()
{
    SetCameraState(ReadCameraState());
    const uint32_t start = GetWaitContext().now();
    while (!IsReady()) {
        if (GetWaitContext().now() - start > statusWaitTimeout_)
            return 0;
        CameraCommand6();
        WaitInSlices(GetWaitContext(), [this] { return IsReady(); }, kPumpSliceMs);
    }
    return 1;
}

// ---- memory segments, play speed, live ----

int32_t CSarnDoc::GetCurrentSegment()
{
    return std::max(GetParamLong(kCurrentSegmentParam), 1);
}

int CSarnDoc::GetSegmentCount() const
{
    return GetParamLong(kSegmentCountParam);
}

int32_t CSarnDoc::GetMemorySize() const
{
    return GetParamLong(kMemorySizeParam);
}

int CSarnDoc::SetSegmentCount(int32_t count)
{
    if (count <= 0 || GetSegmentCount() <= 0)
        return 1;
    if (MiBToDecimalMB(GetMemorySize()) / count < kSmallestSegmentMB)
        return 0;
    const int result = SetParamLong(kSegmentCountParam, count);
    if (result == 1)
        ResetSegInfo(count);
    return result;
}

std::string CSarnDoc::GetMemorySizeText()
{
    if (!IsConnected())
        return "---";
    const int64_t megabytes = MiBToDecimalMB(GetMemorySize());
    if (megabytes < 1000)
        return win::FormatString("%ld MB", static_cast<long>(megabytes));
    return win::FormatString("%3.1lf GB", static_cast<double>(megabytes) / 1000.0);
}

std::string CSarnDoc::GetDevType()
{
    if (!IsConnected())
        return CDevCtlDoc::GetDevType();
    std::string type = GetParamText(1015);
    type.erase(type.find_last_not_of(" \t\r\n") + 1);
    return type;
}

int CSarnDoc::SetPlaySpeed(const std::string& text)
{
    int n = 0;
    int d = 0;
    std::sscanf(text.c_str(), "%d/%d", &n, &d);
    const int32_t code = static_cast<int32_t>((static_cast<uint32_t>(n) << 16) | (static_cast<uint32_t>(d) & 0xFFFF));
    int result = 1;
    if (GetParamLong(kPlaySpeedParam) != code)
        result = SetParamLong(kPlaySpeedParam, code);
    playRate_.rate = code;
    return result;
}

std::string CSarnDoc::GetPlaySpeedText() const
{
    const int32_t code = GetParamLong(kPlaySpeedParam);
    const int n = static_cast<int16_t>(code >> 16);
    const int d = code & 0xFFFF;
    if (d == 1)
        return win::FormatString("%d", n);
    if (d == 0)
        return "---";
    // Cut toward zero to one decimal: 1/3 shows 0.3, 2/3 shows 0.6.
    const double cut = static_cast<double>(static_cast<long>(static_cast<double>(n) / d * 10)) / 10;
    return win::FormatString("%.1lf", cut);
}

int CSarnDoc::SetLiveDivisorText(const std::string& text)
{
    int divisor = 0;
    if (std::sscanf(text.c_str(), "1/%d", &divisor) != 1 || (divisor != 1 && divisor != 2 && divisor != 4))
        return 0;
    CLiveSettingParam setting(GetParamText(kLiveSettingParam));
    setting.Divisor = divisor;
    return SetParamText(kLiveSettingParam,
                        win::FormatString("%ld %ld %ld %ld %ld %ld", static_cast<long>(setting.Value1),
                                          static_cast<long>(setting.Value2), static_cast<long>(setting.Value3),
                                          static_cast<long>(setting.Value4), static_cast<long>(setting.Divisor),
                                          static_cast<long>(setting.Value6)));
}

std::string CSarnDoc::GetLiveDivisorText()
{
    if (!IsConnected())
        return "---";
    return win::FormatString("1/%d", CLiveSettingParam(GetParamText(kLiveSettingParam)).Divisor);
}

int CSarnDoc::SetLive(const std::string& text)
{
    return SetLiveOn(text == "ON" || text == "1");
}

int CSarnDoc::SetLiveOn(bool on)
{
    if (on == GetParamBool(kLiveParam))
        return 1;
    if (!(IsView() || IsReady() || IsPlay() || IsLoop() || IsArm()))
        return 1;
    const int result = SetParamBool(kLiveParam, on);
    // The camera needs a pause after live goes off; messages go on being
    // handled meanwhile, so the user-interface thread never sleeps.
    if (!on && result == 1)
        WaitInSlices(GetWaitContext(), [] { return false; }, barSettings_.liveOffDelayMs);
    return result;
}

// ---- synchronisation ----

std::string CSarnDoc::GetSyncRole() const
{
    if (!IsConnected())
        return "---";
    const std::string letter = GetParamText(kSyncRoleParam);
    if (letter == "M")
        return "Master";
    if (letter == "S")
        return "Slave";
    return "None";
}

int CSarnDoc::SetSyncRole(const std::string& text)
{
    if (GetSyncRole() == text)
        return 1;
    const char* letter = text == "Master" ? "M" : (text == "Slave" ? "S" : "N");
    return SetParamText(kSyncRoleParam, letter);
}

std::string CSarnDoc::GetSyncStatusMaskText() const
{
    return IsConnected() ? GetParamText(kSyncMaskParam) : std::string();
}

int CSarnDoc::SetSyncStatusMaskText(const std::string& text)
{
    return SetParamText(kSyncMaskParam, text);
}

int CSarnDoc::SetIrigText(const std::string& text)
{
    bool on = false;
    if (text == win::LoadStringText(camera::IDS_IRIG_ON))
        on = true;
    else if (text != win::LoadStringText(camera::IDS_IRIG_OFF))
        return 1; // another word leaves the IRIG setting as it is
    if (!IsConnected())
        return 0;
    const auto& flags = barSettings_.hubPathFlags;
    const auto [first, second] = flags ? flags(node_) : std::make_pair(-1, -1);
    const int flag4 = (first != 0 || second != 0) ? 1 : 0;
    const std::string mask =
        win::FormatString("%d%d%d%d%d", on ? 1 : 0, on ? 1 : 0, second != 0 ? 1 : 0, flag4, 1);
    return SetSyncStatusMaskText(mask);
}

std::string CSarnDoc::GetTimeSourceText()
{
    if (!IsConnected())
        return "---";
    const std::string mask = GetSyncStatusMaskText();
    return win::LoadStringText(!mask.empty() && mask[0] == '1' ? camera::IDS_IRIG_SYNC_TIME : camera::IDS_IRIG_UNUSED);
}

int CSarnDoc::SetTimeSourceText(const std::string& text)
{
    bool on = false;
    if (text == win::LoadStringText(camera::IDS_IRIG_SYNC_TIME) || text == win::LoadStringText(camparam::IDS_TIME_IRIG))
        on = true;
    else if (text != win::LoadStringText(camera::IDS_IRIG_UNUSED))
        return 0;
    std::string mask = GetSyncStatusMaskText();
    // A mask too short to hold five flags counts as all flags clear.
    if (mask.size() < 5)
        mask = "00000";
    mask = mask.substr(0, 5);
    for (char& flag : mask)
        flag = flag == '1' ? '1' : '0';
    mask[0] = on ? '1' : '0';
    return SetSyncStatusMaskText(mask);
}
