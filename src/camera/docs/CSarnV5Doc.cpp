#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraDocClasses.h"
#include "camera/docs/SarnV5ChoiceRules.h"
#include "camera/sdk/SarnUnitCtl.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"

namespace {

constexpr int32_t kNoPlayDataParam = 3501;
// The state icon of a camera not connected yet.
constexpr int32_t kDetachedIcon = 7;
constexpr int32_t kNumberedListLength = 16;
constexpr int32_t kRotationParam = 1107;

// The family's class factory, under its run-time class name.
const bool registered = RegisterCameraDocClass(CSarnV5Doc::kClassName, [] { return std::make_shared<CSarnV5Doc>(); });

} // namespace

CSarnV5Doc::CSarnV5Doc()
    : segments_({
          [this] { return static_cast<int32_t>(GetSegmentCount()); },
          [this] { return IsPlayDataUnavailable(); },
          [this](bool running) { segmentChanging_ = running; },
          [this](int32_t playData, int32_t segment) { SetSavedSegmentState(playData, segment); },
          [this](int32_t segment) { SelectSegInfo(segment); },
          [this] {
              AfterSegmentChange();
              UpdateCurSegInfo();
          },
          [this](int32_t previous, int32_t segment) {
              OnRecSegmentsChanged({{previous, 1}, {segment, 1}}, previous, segment);
          },
          [this] { AfterRecSegmentChange(); },
      }),
      texts_({
          [this] { return IsConnected(); },
          [this](int32_t id) { return GetParamText(id); },
          [this](int32_t id) { SendParamRaw(id, ""); },
          [this](int32_t id, const std::string& text) { return SetParamText(id, text); },
          [this] { return IsPlayDataUnavailable(); },
          [this] { return sarnv5choices::IsMonochrome(*GetRecColorType()); },
          [this](int32_t id) { return GetParamLong(id); },
      }),
      reportReadFailure_([](const std::string& text) { ui::MessageBox(text, ui::MB_OK); }),
      liveInfo_({
          [this] { return GetRotationAngle(); },
          [this] { return flipTopBottom != 0; },
          [this] { return flipLeftRight != 0; },
          [this] { return Host().LiveColouring(GetExposureDisplay()); },
          [this] { return GetFullResRequest() != 0; },
          [this] { return Host().LiveMarkers(); },
          [this] { return Host().LiveMarkerPainter(); },
      }),
      liveModes_({
          .setStandardLive = [this](bool on) { return SetLiveSwitch(on); },
          .isStandardLiveOn = [this] { return GetLiveSwitch(); },
          .showPositionStandard = [this](const BlockFrame& position) { return MoveToPosition(position, false); },
          .waitLiveFrames = [this](uint32_t ms) { return WaitLiveFrames(ms); },
          .restartLiveIfOn = [this] { return RestartLiveIfOn(); },
          .switchFullRes = [this](bool on) { return FullResLiveSwitch(on); },
          .recordFullResRequest = [this](bool on) { return RecordFullResRequest(on); },
          .fullResRequest = [this] { return liveRequested_; },
          .showPositionFullRes = [this](const BlockFrame& position) { return ShowPositionFullRes(position); },
          .waitOneLiveFrame = [this](uint32_t ms) { return WaitOneLiveFrame(ms); },
          .showLastLivePosition = [this] { return ShowLastLivePosition(); },
          .fullResToggled = [this](bool on) { return OnFullResToggle(on); },
          .rotation = [this] { return rotation; },
          .flipTopBottom = [this] { return flipTopBottom != 0; },
          .flipLeftRight = [this] { return flipLeftRight != 0; },
          .cameraTurned = [this] { return GetParamText(kRotationParam) == "270"; },
      })
{
    // Trigger, event and block times of this family carry microseconds.
    trigTextFormat = 1;
    blockTextFormat = 1;
    // The markers go over live images; their last three signals show when
    // the application's marker debugging is on.
    liveMarkers_.recordedData = 0;
    liveMarkers_.extendedSignals = Host().LiveMarkers().spiEventDebug;
    numberedListLength_ = kNumberedListLength;
    // The joined range parameters came with this SDK control.
    paramMinVersion_ = {{3521, "1.0.5.8"}, {3522, "1.0.5.8"}};
}

CSarnV5Doc::~CSarnV5Doc() = default;

void CSarnV5Doc::SetReadFailureReporter(ReadFailureReporter reporter)
{
    reportReadFailure_ = std::move(reporter);
}

bool CSarnV5Doc::OnNewDocument()
{
    const bool opened = CDevCtlDoc::OnNewDocument();
    if (opened)
        SetStateIconIndex(kDetachedIcon);
    return opened;
}

bool CSarnV5Doc::OnOpenDocument(const std::string& path)
{
    const bool opened = CBNLightDoc::OnOpenDocument(path);
    if (opened)
        SetStateIconIndex(kDetachedIcon);
    return opened;
}

// The status word while connected, else "Detached".
std::string CSarnV5Doc::GetStatusCaption() const
{
    return IsConnected() ? GetStatusText() : std::string("Detached");
}

// ---- parameter access ----

bool CSarnV5Doc::Connected() const
{
    return control_ != nullptr && control_->IsConnected(static_cast<int16_t>(node_)) != 0;
}

bool CSarnV5Doc::IsConnected() const
{
    return Connected();
}

void CSarnV5Doc::ReportReadFailure(const std::string& text) const
{
    if (reportReadFailure_)
        reportReadFailure_(text);
}

std::string CSarnV5Doc::GetParamText(int32_t id) const
{
    if (!control_)
        return {};
    try {
        return control_->GetParam(static_cast<int16_t>(node_), static_cast<int16_t>(id));
    } catch (const std::exception& error) {
        ReportReadFailure(error.what());
        return {};
    }
}

int32_t CSarnV5Doc::GetParamLong(int32_t id) const
{
    if (!control_)
        return 0;
    try {
        return control_->GetLong(static_cast<int16_t>(node_), id);
    } catch (const std::exception& error) {
        ReportReadFailure(error.what());
        return 0;
    }
}

bool CSarnV5Doc::GetParamBool(int32_t id) const
{
    if (!control_)
        return false;
    try {
        return control_->GetBoolean(static_cast<int16_t>(node_), id) != 0;
    } catch (const std::exception& error) {
        ReportReadFailure(error.what());
        return false;
    }
}

int16_t CSarnV5Doc::GetParamShort(int32_t id) const
{
    return static_cast<int16_t>(GetParamLong(id));
}

// Both numbers of a "%ld %ld" parameter; false when the read fails.
bool CSarnV5Doc::GetParamRange(int32_t id, int32_t& low, int32_t& high) const
{
    low = 0;
    high = 0;
    if (!control_)
        return false;
    try {
        return control_->GetRange(static_cast<int16_t>(node_), id, &low, &high) != 0;
    } catch (const std::exception& error) {
        ReportReadFailure(error.what());
        return false;
    }
}

int CSarnV5Doc::GetParamRange(int32_t id, std::string& range) const
{
    int32_t low = 0;
    int32_t high = 0;
    if (!GetParamRange(id, low, high))
        return 0;
    range = win::FormatString("%ld %ld", static_cast<long>(low), static_cast<long>(high));
    return 1;
}

int CSarnV5Doc::SetParamText(int32_t id, const std::string& text)
{
    if (!Connected())
        return 0;
    return control_->SetParamAndWait(static_cast<int16_t>(node_), static_cast<int16_t>(id), text.c_str()) != 0;
}

// Writes one sub-index (a chip) of the node and waits for the id.
int CSarnV5Doc::SetParamAt(int32_t index, int32_t id, const std::string& text)
{
    if (!Connected())
        return 0;
    return control_->SetHeadParamAndWait(static_cast<int16_t>(node_), index, id, text) != 0;
}

int CSarnV5Doc::SetParamLong(int32_t id, int32_t value)
{
    if (!Connected())
        return 0;
    return control_->SetLong(static_cast<int16_t>(node_), id, value) != 0;
}

int CSarnV5Doc::SetParamShort(int32_t id, int32_t value)
{
    if (!Connected())
        return 0;
    // The camera takes a 16-bit number: 70000 goes out as 4464.
    return control_->SetShort(static_cast<int16_t>(node_), id, static_cast<int16_t>(value)) != 0;
}

int CSarnV5Doc::SetParamBool(int32_t id, bool value)
{
    if (!Connected())
        return 0;
    return control_->SetBoolean(static_cast<int16_t>(node_), id, value ? win::TRUE : win::FALSE) != 0;
}

int CSarnV5Doc::WaitParamCompletion(int32_t id, uint32_t /*timeoutMs*/)
{
    if (!Connected())
        return 0;
    return control_->WaitParamEnd(static_cast<int16_t>(node_), id) != 0;
}

int CSarnV5Doc::SendParamRaw(int32_t id, const std::string& text)
{
    if (!control_)
        return 0;
    return control_->SetParamAndWait(static_cast<int16_t>(node_), static_cast<int16_t>(id), text.c_str()) != 0;
}

// ---- commands ----

int CSarnV5Doc::CameraCommand1()
{
    return Connected() && control_->RunCommand1(static_cast<int16_t>(node_)) != 0;
}

int CSarnV5Doc::CameraCommand2()
{
    return Connected() && control_->RunCommand2(static_cast<int16_t>(node_)) != 0;
}

int CSarnV5Doc::CameraCommand3()
{
    return Connected() && control_->RunCommand3(static_cast<int16_t>(node_)) != 0;
}

int CSarnV5Doc::CameraCommand5()
{
    if (!Connected())
        return 0;
    positions_.Remember(GetCurFrame());
    return control_->RunCommand5(static_cast<int16_t>(node_)) != 0;
}

int CSarnV5Doc::CameraCommand6()
{
    if (!Connected())
        return 0;
    control_->RunCommand8(static_cast<int16_t>(node_));
    return control_->RunCommand6(static_cast<int16_t>(node_)) != 0;
}

int CSarnV5Doc::CameraCommand7()
{
    return Connected() && control_->RunCommand7(static_cast<int16_t>(node_)) != 0;
}

int CSarnV5Doc::CameraCommand8()
{
    return Connected() && control_->RunCommand8(static_cast<int16_t>(node_)) != 0;
}

int CSarnV5Doc::RefreshPositionCommand()
{
    if (!Connected())
        return 0;
    positions_.Remember(GetCurFrame());
    return control_->RunCommand4(static_cast<int16_t>(node_)) != 0;
}

int CSarnV5Doc::SendTextCommand(int32_t node, int32_t /*id*/, const std::string& text)
{
    if (!control_)
        return 0;
    return control_->SendText(static_cast<int16_t>(node), text.c_str()) != 0;
}

void CSarnV5Doc::SetCommandTimeout(uint32_t timeoutMs)
{
    if (control_)
        control_->SetNodeTimeLimit(timeoutMs);
}

int CSarnV5Doc::InterruptCameraWait()
{
    if (!Connected())
        return 0;
    control_->InterruptWait();
    return 1;
}

int32_t CSarnV5Doc::CountActiveDevices() { return control_ ? control_->CountConnectedDevices() : 0; }

win::BOOL CSarnV5Doc::GetDeviceRecord(camsdk::CSarnV5Device& device) const
{
    const auto* control = dynamic_cast<const camsdk::CSarnV5Ctl*>(control_);
    return control && control->UnitManager().GetDevice(GetNodeNumber(), device) ? win::TRUE : win::FALSE;
}

int32_t CSarnV5Doc::GetPendingCompletion()
{
    return Connected() ? control_->GetLastUnacceptedValue() : 0;
}

int CSarnV5Doc::SetPlayRange(int32_t block, int32_t startFrame, int32_t endFrame)
{
    return texts_.SetIfChanged(3012, win::FormatString("%d %ld %ld", static_cast<int>(block), static_cast<long>(startFrame),
                                                    static_cast<long>(endFrame)));
}

// ---- family answers ----

// No recording that can be played: not connected, or 3501 is not "0".
bool CSarnV5Doc::IsPlayDataInvalid() const
{
    return !Connected() || GetParamText(kNoPlayDataParam) != "0";
}

int CSarnV5Doc::ApplyPlayRate(const std::string& rateText)
{
    return SetCameraPlayRateText(rateText);
}
