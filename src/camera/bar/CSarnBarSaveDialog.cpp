#include "camera/bar/CSarnBar.h"

#include "camera/bar/DownloadConvDefaults.h"
#include "camera/bar/DownloadRangeChoice.h"
#include "camera/bar/SceneSaveDialogPort.h"
#include "camera/download/SceneNaming.h"
#include "foundation/SplitPath.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>

namespace {

constexpr uint32_t kBurstKeepsNoRangeText = 896;
// A recording saved in a file of its own; any other type is a folder of
// images named after the file.
bool IsSingleFileType(int32_t type) { return type == 1 || type == 5 || type == 11; }

void ClearDownloadRange(SceneParam& scene)
{
    scene.m_vecSaveRange.clear();
    scene.m_iSaveStartFrame = 0;
    scene.m_iSaveEndFrame = -1;
    scene.m_bRangeSet = false;
}

// "%s-%s" of number and name; the name alone without a number.
std::string CameraTitle(CDevCtlDoc& doc)
{
    const std::string number = doc.GetCameraNumberText();
    const std::string name = doc.GetNickname();
    return number.empty() || number == "---" ? name : number + "-" + name;
}

} // namespace

// Fixes every scene's download range (kept apart from the playback
// range), output type and names; 0.
int32_t CSarnBar::ShowDldlg()
{
    const AppSettings& settings = host_->Settings();
    DownloadRangeSettings range = DownloadRangeSettings::From(settings);
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    if (range.keepRange && !docs.empty()) {
        bool burstSeen = false;
        SceneList scenes;
        for (int i = 0; i < downloads_.SaveList().GetSceneCount(); ++i) {
            SceneParam scene = *downloads_.SaveList().GetScene(i);
            ClearDownloadRange(scene);
            const SBILIST& blocks = scene.GetBlockList();
            const int32_t rate = scene.m_iRecRate;
            const bool burst = blocks.IsBurstMode();
            burstSeen = burstSeen || burst;
            // A burst recording counts its times inside the block.
            DownloadRangeSettings own = range;
            if (burst) {
                own.begin = blocks.FrameToTime(rate, 0, static_cast<int32_t>(rate * range.begin));
                own.end = blocks.FrameToTime(rate, 0, static_cast<int32_t>(rate * range.end));
            }
            const DownloadTimes recorded{FrameToTimePrecise(rate, scene.m_iRecStartFrame),
                                         FrameToTimePrecise(rate, scene.m_iRecEndFrame)};
            const DownloadTimes chosen = ChooseDownloadTimes(own, recorded, recorded);
            scene.m_iSaveStartFrame = blocks.TimeToFrame(rate, chosen.start);
            scene.m_iSaveEndFrame = blocks.TimeToFrame(rate, chosen.end);
            scene.CombineTimeRange(chosen.start, chosen.end);
            scene.m_bRangeSet = true;
            scenes.Add(scene);
        }
        downloads_.SaveList().m_vecScene = scenes;
        if (burstSeen)
            ui::MessageBox(kBurstKeepsNoRangeText, ui::MB_OK);
    }
    const conversion::FCTypeParam type = DownloadDefaultConvType(settings);
    for (int i = 0; i < downloads_.SaveList().GetSceneCount(); ++i)
        downloads_.SaveList().GetScene(i)->SetConvType(type);
    std::string error;
    downloads_.SaveList().ApplyOutputNamesOwnType(downloads_.SaveBaseName(), true, error);
    return 0;
}

// Asks where and how the scene is saved; on OK the scene and its
// document take the choice, on Cancel the document marks its memory
// segment (32). The dialog's result. autoConv, when given, is the
// "Auto Format Conversion" box as it opens and, on OK, as it was left.
int CSarnBar::ShowSceneSaveDialog(SceneParam& scene, int32_t autoMode, int32_t& filter, int64_t& frameCount,
                                  int32_t* autoConv)
{
    CDevCtlDoc* doc = sceneCameras_.DocOf(scene.m_pDoc);
    if (doc == nullptr)
        return 0;
    SceneParam copy = scene;
    if (autoMode == 0)
        copy.SetConvType(DownloadDefaultConvType(host_->Settings()));

    SceneSaveDialogRequest request;
    request.document = doc;
    request.formats = doc->GetSaveFormats();
    request.blocks = copy.GetBlockList();
    request.recModeValue = doc->GetRecModeValue();
    request.autoMode = autoMode;
    request.initialFolder = copy.m_strOutFolder;
    request.fileName = MakeSceneOutputName(copy, copy.m_strOutFolder, downloads_.SaveBaseName(), true, false);
    request.filter = filter;
    request.autoConv = autoConv != nullptr ? *autoConv : 0;
    // It tells the user when the kept range cannot serve the recording; the
    // dialog opens all the same.
    CheckDownloadRangeOption(*doc, copy, autoMode != 0);

    const SBILIST& blocks = copy.GetBlockList();
    if (autoMode != 0) {
        const int32_t rate = std::atoi(doc->GetRecFrameRateStr().c_str());
        request.startTime = copy.m_dSaveStart;
        request.endTime = copy.m_dSaveEnd;
        request.start = {0, static_cast<int32_t>(rate * request.startTime)};
        request.end = {0, static_cast<int32_t>(rate * request.endTime)};
        request.title = win::LoadStringText(camera::IDS_AUTO_DOWNLOAD_SETTINGS_TITLE);
    } else {
        GetDownloadRange(*doc, copy, request.start, request.end);
        const int32_t rate = copy.m_iRecRate;
        request.startTime = copy.m_dSaveStart != kSceneFromStart
                                ? copy.m_dSaveStart
                                : blocks.FrameToTime(rate, request.start.block, request.start.frame);
        request.endTime = copy.m_dSaveEnd != kSceneToEnd ? copy.m_dSaveEnd
                                                         : blocks.FrameToTime(rate, request.end.block, request.end.frame);
        request.title = win::LoadStringText(camera::IDS_SAVE_AS_TITLE) + "   " + CameraTitle(*doc);
        if (doc->GetSegmentCount() > 1)
            request.title += win::FormatString("(MEM No.%d)", doc->GetPlaySegment());
    }
    request.scene = copy;

    const std::shared_ptr<SceneSaveDialogPort>& dialog = wiring_.sceneSaveDialog;
    const SceneSaveDialogAnswer answer = dialog ? dialog->Run(request) : SceneSaveDialogAnswer{};
    if (answer.result != 1) {
        doc->MarkSegments(32, {doc->GetPlaySegment()});
        return answer.result;
    }

    filter = answer.filter;
    frameCount = answer.frameCount;
    if (autoConv != nullptr)
        *autoConv = answer.autoConv;
    // The range the user chose is the one the document and the scene take.
    if (answer.rangeChosen) {
        request.start = answer.start;
        request.end = answer.end;
        request.startTime = answer.startTime;
        request.endTime = answer.endTime;
    }
    std::string drive, folder, name, extension;
    SplitPath(answer.path, drive, folder, name, extension);
    const int32_t type = answer.outputType;
    copy.m_ConvType.type = type;
    folder = drive + folder;
    const bool singleFile = IsSingleFileType(type);
    const std::string fileName = singleFile ? name + extension : name;
    const std::string path = singleFile ? folder + fileName : folder + name + "/" + name;
    copy.SetOutputPath(folder);
    copy.SetOutputName(fileName);
    copy.SetOutputBase(path.c_str());
    // The document keeps where it saved last and under which name.
    doc->SetSaveFilePath(singleFile ? path : path + "/" + fileName);
    doc->SetDownloadConvType(type);
    if (autoMode != 0) {
        doc->SetAutoDloadStart(request.startTime, request.start.block);
        doc->SetAutoDloadEnd(request.endTime, request.end.block);
    } else {
        doc->SetRangeStart(request.startTime, request.start.block);
        doc->SetRangeEnd(request.endTime, request.end.block);
    }
    ClearDownloadRange(copy);
    copy.CombineTimeRange(request.startTime, request.endTime);
    scene = copy;
    return answer.result;
}
