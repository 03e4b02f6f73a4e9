#include "wave/MWaveDoc.h"

#include "docview/FileNotFoundWarning.h"
#include "foundation/FileSearch.h"
#include "strings/StringIds.h"
#include "wave/WaveDataSet.h"

#include <filesystem>

bool CMWaveDoc::OnOpenDocument(const std::string& path)
{
    if (!CBNLightDoc::OnOpenDocument(path))
        return false;
    opened = 0;
    SetPathParts(path, false);
    if (!FileExists(path)) {
        WarnFileNotFound(path);
        return false;
    }
    bool cancelled = false;
    const WaveDataPtr set = AttachWaveFile(path, &cancelled);
    if (!set) {
        if (!cancelled)
            ShowOpenError(IDS_WAVE_OPEN_FAILED, path);
        return false;
    }
    SetTitle(std::filesystem::path(path).stem().string());
    opened = 1;
    SetCurWaveDataSet(set);
    // Positions are samples: the frame-to-time conversion runs at the
    // sampling rate.
    if (const auto* data = dynamic_cast<const WaveDataSet*>(set.get()); data && data->GetChannelData(0)) {
        const WaveChannel* block = data->GetChannelData(0);
        SetRecordRate(block->GetSampleRate());
        SetFirstFrame({0, block->HeldFirst()});
        SetStartFrame({0, block->HeldFirst()});
        SetLastFrame({0, block->HeldLast()});
        SetEndFrame({0, block->HeldLast()});
        SetCurFrame({0, block->HeldFirst()});
    }
    // The Play Rate box shows the rate the window plays at, as a
    // recording's does, whether or not a player has started yet.
    SetPlayRateText(AppSettings().GetPlayRateText());
    return true;
}

void CMWaveDoc::ShowWaveData()
{
    if (const WaveDataPtr set = GetCurWaveDataSet())
        AttachWaveDataToDoc(set);
}
