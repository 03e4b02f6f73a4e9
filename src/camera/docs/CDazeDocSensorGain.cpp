#include "camera/docs/CDazeDoc.h"

#include "camera/sdk/CStoreCamCtl.h"

// The sensor gain of the DAze cameras is not a camera parameter: it is
// written into the gain unit's registers, which answer busy while the unit
// works.

namespace {

constexpr uint32_t kStatusRegister = 0x2040000C;
constexpr uint32_t kBusyBit = 0x80;
constexpr uint32_t kGainRegister = 0x20400004;
constexpr uint32_t kExecuteRegister = 0x20400000;
constexpr uint32_t kModeRegister = 0x204000FC;
constexpr uint32_t kModeBits = 0x30;
constexpr uint32_t kHighModeBit = 0x20;
constexpr uint32_t kHighCode = 0x618;

constexpr int kReadyTries = 20;
constexpr int kAccessTries = 5;
// The pause between two tries; the wait pumps messages meanwhile.
constexpr uint32_t kRetryPauseMs = 1;

constexpr int32_t kNoControl = -1;

} // namespace

int32_t CLCamBaseDoc::ReadRegister(uint32_t address, uint32_t& value)
{
    camsdk::CStoreCamCtl* control = Control();
    if (control == nullptr)
        return kNoControl;
    return control->CallMethod75(static_cast<int16_t>(GetNodeNumber()), static_cast<int32_t>(address), &value);
}

int32_t CLCamBaseDoc::WriteRegister(uint32_t address, uint32_t value)
{
    camsdk::CStoreCamCtl* control = Control();
    if (control == nullptr)
        return kNoControl;
    return control->CallMethod74(static_cast<int16_t>(GetNodeNumber()), static_cast<int32_t>(address),
                                 static_cast<int32_t>(value));
}

uint32_t CLCamBaseDoc::SensorGainCode(const std::string& mode)
{
    if (mode == "HIGH")
        return kHighCode;
    if (mode == "LOW")
        return 0x610;
    if (mode == "OFF")
        return 0x600;
    return 0x608;
}

template <class Access>
bool CLCamBaseDoc::Retried(int tries, Access&& access)
{
    for (int k = 0; k < tries; ++k) {
        if (access())
            return true;
        if (k + 1 < tries)
            GetWaitContext().wait([] { return false; }, kRetryPauseMs);
    }
    return false;
}

int CLCamBaseDoc::WriteSensorGain(const std::string& mode)
{
    const uint32_t code = SensorGainCode(mode);
    const bool ready = Retried(kReadyTries, [this] {
        uint32_t status = 0;
        return ReadRegister(kStatusRegister, status) == 0 && (status & kBusyBit) == 0;
    });
    if (!ready || !Retried(kAccessTries, [&] { return WriteRegister(kGainRegister, code) == 0; }) ||
        !Retried(kAccessTries, [this] { return WriteRegister(kExecuteRegister, 1) == 0; }))
        return -1;
    if (!IsL1m())
        return 0;
    uint32_t bits = 0;
    if (!Retried(kAccessTries, [&] { return ReadRegister(kModeRegister, bits) == 0; }))
        return -1;
    bits &= ~kModeBits;
    if (code == kHighCode)
        bits |= kHighModeBit;
    return Retried(kAccessTries, [&] { return WriteRegister(kModeRegister, bits) == 0; }) ? 0 : -1;
}

int CLCamBaseDoc::SetSensorGain(const std::string& mode)
{
    if (!IsConnected() || sensorGain_.empty())
        return 0;
    if (mode == sensorGain_)
        return 1;
    if (mode == "---" || WriteSensorGain(mode) != 0)
        return 0;
    sensorGain_ = mode;
    return 1;
}

std::string CLCamBaseDoc::GetCamParam6201Text()
{
    const std::string text = IsConnected() ? sensorGain_ : CSarnV5Doc::GetCamParam6201Text();
    return text.empty() ? "---" : text;
}

int CLCamBaseDoc::GetSensorGainChoices(std::vector<std::string>& list)
{
    if (sensorGain_.empty())
        return 0;
    list.insert(list.end(), {"OFF", "LOW", "MID", "HIGH"});
    return 1;
}
