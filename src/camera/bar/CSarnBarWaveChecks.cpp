// The wave-input checks (CameraWaveAddins) over the bar's documents and
// the add-ins' acquisition devices.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/CameraWaveAddins.h"

class CSarnBar::WaveAddinsLink final : public CameraWaveAddinsPort {
public:
    explicit WaveAddinsLink(const CSarnBar& bar) : bar_(bar) {}
    void GetAllCameraDocs(CameraDocList& docs) const override { bar_.docLists_.GetAllCameraDocs(docs); }
    std::vector<std::string> AcquisitionDevices() const override
    {
        std::vector<std::string> names;
        for (const AddinCallbackEntry& entry : bar_.AddinCallbacks) {
            if (entry.Wrapper && entry.Kind != 0)
                names.push_back(entry.DeviceName);
        }
        return names;
    }
    bool AddinsActive() const override { return bar_.HasActiveCameraAddins() != 0; }
    std::string ProgramFolder() const override { return bar_.host_->ProgramFolder(); }

private:
    const CSarnBar& bar_;
};

int32_t CSarnBar::CheckAddevSampling(std::string& message) const
{
    return CameraWaveAddins(WaveAddinsLink(*this)).CheckAddevSampling(message);
}

int32_t CSarnBar::MapSettingToParamId(CDevCtlDoc& doc, int32_t settingKind, std::string& message) const
{
    return CameraWaveAddins(WaveAddinsLink(*this)).MapSettingToParamId(doc, settingKind, message);
}

bool CSarnBar::CheckAddinParams(CDevCtlDoc& doc, std::set<int32_t>& ids) const
{
    return CameraWaveAddins(WaveAddinsLink(*this)).CheckAddinParams(doc, ids);
}

int32_t CSarnBar::AppendWaveBlockReason(int32_t paramId, std::string& message)
{
    return CameraWaveAddins::AppendWaveBlockReason(paramId, message);
}

bool CSarnBar::AddinParamsText(const std::set<int32_t>& ids, std::string& message)
{
    return CameraWaveAddins::AddinParamsText(ids, message);
}
