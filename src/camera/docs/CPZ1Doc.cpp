#include "camera/docs/CPZ1Doc.h"

#include "camera/docs/CameraDocClasses.h"
#include "camparam/PzCalcFszParam.h"
#include "camparam/SarnParamFile.h"
#include "camparam/SettingWords.h"
#include "foundation/StringSplit.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

const bool registered = RegisterCameraDocClass(CPZ1Doc::kClassName, [] { return std::make_shared<CPZ1Doc>(); });

constexpr int32_t kDevTypeParam = 1017;
constexpr int32_t kModelValuesParam = 1092;
constexpr int32_t kRateTableParam = 4003;
constexpr int32_t kModelKeys = 8;
// The model whose full sensor is the small one.

} // namespace

CPZ1Doc::CPZ1Doc()
{
    numberedListLength_ = kSegmentLimit;
    ResetPairParity(kSegmentLimit);
}

CPZ1Doc::~CPZ1Doc() = default;

bool CPZ1Doc::OnNewDocument()
{
    const bool opened = CBZ8Doc::OnNewDocument();
    FillParamMinVersions();
    return opened;
}

void CPZ1Doc::FillParamMinVersions()
{
    FamilyParamMinVersions() = {{3521, "1.0.1.9"}, {3522, "1.0.1.9"}};
}

void CPZ1Doc::RefreshMaxFrameRate()
{
    std::vector<std::string> pieces;
    if (!SplitCString(FamilyText(kRateTableParam, ""), ',', pieces, false))
        return;
    maxFrameRate_ = 0;
    for (size_t i = 2; i < pieces.size(); ++i) {
        std::vector<std::string> words;
        SplitCString(pieces[i], ' ', words, false);
        if (words.size() >= 2)
            maxFrameRate_ = std::max(maxFrameRate_, static_cast<uint32_t>(std::strtoul(words[1].c_str(), nullptr, 10)));
    }
}

void CPZ1Doc::RefreshModelTable()
{
    std::map<int, int> read;
    ParseKeyHexMap(IsConnected() ? GetParamText(kModelValuesParam) : std::string(), read);
    for (int32_t key = 0; key < kModelKeys; ++key) {
        const auto value = read.find(key);
        modelTable_.emplace(key, value != read.end() ? value->second : -1);
    }
}

int32_t CPZ1Doc::GetCapabilityValue(int32_t key)
{
    const auto value = modelTable_.find(key);
    return value != modelTable_.end() ? value->second : -1;
}

bool CPZ1Doc::RefreshFirstModelCode()
{
    return IsConnected() && !GetCamParam1092Text().empty();
}

std::string CPZ1Doc::GetDevTypeText()
{
    return IsConnected() ? GetParamText(kDevTypeParam) : TableEntry().DevType;
}

bool CPZ1Doc::IsPz7TypeCamera()
{
    return IsPz7Type();
}

int32_t CPZ1Doc::GetModelNumber()
{
    return TypeTextToModelNumber(GetDevTypeText(), static_cast<int32_t>(maxFrameRate_));
}

bool CPZ1Doc::IsFirmwareAbove108()
{
    return CompareVersionText(GetDeviceIdentityText(), "1.08") == 1;
}

int CPZ1Doc::GetSegmentCount() const
{
    return std::min(CBZ8Doc::GetSegmentCount(), static_cast<int>(kSegmentLimit));
}

uint8_t& CPZ1Doc::GetSegStatus(int32_t segment)
{
    if (segment < 1 || segment > kSegmentLimit)
        throw std::out_of_range("out of range GetSegStatus");
    return GetSegStatusRecord(segment);
}

void CPZ1Doc::GetParamFileRecord(CSarnParam& record)
{
    CBZ8Doc::GetParamFileRecord(record);
    record.SensorGain = GetCamParam6201Text();
}

std::string CPZ1Doc::QueryRecParam2403Text()
{
    if (!IsConnected())
        return GetRecParam2403Default();
    return Params().QueryAnswer(2403, std::string());
}

int CPZ1Doc::ReadCachedValue() { return HoldsValue(QueryRecParam2403Text()) ? 1 : 0; }
