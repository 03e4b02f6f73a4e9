#include "camera/bar/ConnectScenes.h"

#include "camera/bar/ChipSelectionCameras.h"
#include "camera/bar/SarnBarHost.h"

#include "app/DerivedSettings.h"
#include "camera/bar/DownloadConvDefaults.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/SceneList.h"
#include "camera/download/SceneNaming.h"
#include "camparam/NumericSettingParams.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"

#include <cstdlib>
#include <utility>

namespace {

// The recording rate a camera reports; a camera that reports none is
// warned about and counted at 1000 frames a second.
int32_t ConnectRate(CDevCtlDoc& doc)
{
    const std::string text = doc.GetRecFrameRateStr();
    const auto rate = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
    if (rate != 0)
        return rate;
    ui::MessageBox(win::FormatString("frame rate error.(%s)  %s", text.c_str(), doc.GetNickname().c_str()),
                   ui::MB_ICONWARNING);
    return 1000;
}

// The download range's open ends become the recording's first and last
// frame times.
std::pair<double, double> ConnectRange(const AppSettings& settings, const SBILIST& blocks, int32_t rate)
{
    double start = GetDloadRangeBegin(settings);
    double end = GetDloadRangeEnd(settings);
    BlockFrame first;
    BlockFrame last;
    blocks.GetFirstLastPosition(first, last);
    if (start == kDloadRangeNoBegin)
        start = blocks.FrameToTime(rate, first.block, first.frame);
    if (end == kDloadRangeNoEnd)
        end = blocks.FrameToTime(rate, last.block, last.frame);
    return {start, end};
}

} // namespace

ConnectScenes::ConnectScenes(SarnBarHost& host, const CameraDocLists& docLists, const ChipSelectionCameras& chipCameras,
                             SceneCameraFor sceneCameraFor)
    : host_(host), docLists_(docLists), chipCameras_(chipCameras), sceneCameraFor_(std::move(sceneCameraFor))
{
}

CDevCtlDoc* ConnectScenes::Build(const CameraDocList& docs, SceneList& scenes, std::string& saveBaseName,
                                 const std::string& saveExtension) const
{
    const AppSettings& settings = host_.Settings();
    const conversion::FCTypeParam convType = DownloadDefaultConvType(settings);
    const std::string folder = host_.SaveFolder();
    CDevCtlDoc* first = nullptr;
    for (size_t i = 0; i < docs.size(); ++i) {
        CDevCtlDoc* doc = docs[i];
        if (doc == nullptr || !doc->IsConnected())
            continue;
        doc->Host().RefreshDocFrame(*doc);
        if (first == nullptr)
            first = doc;
        const int32_t rate = ConnectRate(*doc);
        const SBILIST blocks = doc->GetBlockList();
        const auto [start, end] = ConnectRange(settings, blocks, rate);
        first->ApplyConnectRange(start, end);

        SceneCamera* camera = sceneCameraFor_(*doc);
        if (i < scenes.size()) {
            SceneParam& scene = scenes[i];
            scene.SetFromDocument(camera, true);
            if (!doc->KeepsOutputName())
                scene.SetOutputName(MakeSceneOutputName(scene, scene.m_strOutFolder, std::string(), true, true));
        } else {
            SceneParam scene(camera, true, folder, convType);
            std::string error;
            scene.ApplyNumberedName(std::string(), error);
            while (scenes.FindSameOutputName(scene.GetOutputName(), -1) >= 0)
                scene.SetOutputName(MakeDuplicateName(scene.GetOutputName()));
            scene.m_vecSaveRange.clear();
            scene.SetStartTime(start, 0);
            scene.SetEndTime(end, 0);
            scene.m_iSaveStartFrame = blocks.TimeToFrame(rate, start);
            scene.m_iSaveEndFrame = blocks.TimeToFrame(rate, end);
            scenes.Add(scene);
        }
        doc->RefreshAfterConnect();
        doc->AllocWaveDataSets();
    }
    if (settings.option.itemToolBarSize == 0)
        host_.RefreshItemBars();
    host_.NoteConnectedOnce();
    saveBaseName = MakeOutputPath(folder, saveBaseName, saveExtension);
    scenes.MakeOutputNamesUnique();
    return first;
}

void ConnectScenes::StartCopyFrameReads() const
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    chipCameras_.DropTwinChipDocs(docs);
    const int32_t repeats = host_.CopyFrameReadRepeats();
    for (int32_t round = 0; round < repeats; ++round) {
        for (CDevCtlDoc* doc : docs) {
            if (doc->IsLModel() || doc->GetCopyFrameCount() > 0)
                continue;
            CSBKorCopyFrm record;
            doc->GetSBKorCopyFrame(record);
            // The record's third value: frames still to copy.
            if (record.Value3 > 0 || !doc->IsReady())
                continue;
            doc->CameraCommand8();
        }
    }
}

void ConnectScenes::RefreshConnectedSegments() const
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected())
            continue;
        doc->SetUpdateFlag(doc->IsPlayDataUnavailable());
        host_.RefreshCameraFrameAfterConnect(*doc);
        doc->ResetSegInfo(0);
        doc->UpdateCurSegInfo();
        doc->RefreshSegmentInfo();
    }
}
