// The start of a download of camera recordings: the chosen cameras' scenes
// become the download list, are named and start saving. In one-shot control
// the names are made without a question; otherwise a single camera's scene
// is confirmed in the download set-up and several cameras go to the
// download dialog.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/DownloadConvDefaults.h"
#include "camera/bar/OneShotSceneNames.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/SceneNaming.h"
#include "foundation/SplitPath.h"

#include <optional>

namespace {

// The capability of a camera whose recordings the automatic download leaves.
constexpr uint32_t kNoAutoDownload = 32;

} // namespace

// File > Download... and the one-shot sequence's all-save step: the
// scenes of the chosen cameras become the download list, are named and
// start saving. 1 when started or the download dialog was shown, 0 when
// there was nothing to download or the set-up was cancelled (the list
// before the call is then put back); otherwise the save start's answer.
int32_t CSarnBar::StartAutoDownload()
{
    host_->SetMessageDlgEnablesParent(false);
    downloads_.SetMirrored(false);
    std::optional<BusyCursorLevel> busy;
    if (CameraMainFramePort* mainFrame = MainFrame())
        busy.emplace(*mainFrame);

    const AppSettings& settings = host_->Settings();
    const bool oneShotRunning = host_->IsOneShotRunning();
    CameraDocList docs;
    bool singleList = false;
    if (downloads_.SingleDownloadDoc() != nullptr) {
        docs.push_back(downloads_.SingleDownloadDoc());
        singleList = true;
    } else if (settings.program.dlDispType != 0 || oneShotRunning || OneShotControl != 0) {
        docLists_.GetCameraDocList(docs);
    } else {
        CBNLightDoc* active = GetActiveDocument();
        auto* doc = active != nullptr && active->UsesSegments() != 0 ? dynamic_cast<CDevCtlDoc*>(active) : nullptr;
        if (doc == nullptr)
            return 0;
        docs.push_back(doc);
        singleList = true;
    }

    const std::string saveFolder = host_->SaveFolder();
    ContDownloadParam list(std::string(), 1);
    const int32_t collected = CollectSceneParam(docs, list, singleList ? 1 : 0, kNoAutoDownload);
    CDevCtlDoc* chosen = docs.size() == 1 ? docs.front() : nullptr;
    downloads_.SetDownloadDoc(chosen);
    busy.reset();

    downloads_.SaveBaseName() = MakeOutputPath(saveFolder, downloads_.SaveBaseName(), downloads_.SaveExtension());

    if (OneShotControl != 0) {
        downloads_.ClearRunning();
        downloads_.AutoList() = downloads_.SaveList();
        if (oneShotRunning) {
            const int32_t type = GetSaveFileTypeInfo(settings.zevedUduv.convType).kindCode;
            const std::string& oneShotFolder = settings.zevedUduv.saveFolder;
            ForEachDocumentScene(list, settings, [&](SceneParam& scene, CDevCtlDoc& doc) {
                scene.SetOutputType(type);
                const std::string& path = doc.OneShotRecord().Text7;
                std::string drive, folder, name, extension;
                SplitPath(path, drive, folder, name, extension);
                scene.SetOutputPath(oneShotFolder);
                scene.SetOutputName(name + extension);
                scene.SetOutputBase(path.c_str());
                scene.SetStartTime(0.0, 0);
                scene.SetEndTime(0.0, 0);
                scene.m_iSaveStartFrame = 0;
                scene.m_iSaveEndFrame = 0;
            });
        } else {
            NameOneShotScenes(list, saveFolder, downloads_.SaveList(), host_->Settings(), host_->Now());
        }
        downloads_.SaveList() = list;
        if (!oneShotRunning)
            downloads_.SaveList().GetSaveRangeUnion();
        return ContSaveStart();
    }

    // A download that does not start leaves the list that was there.
    const ContDownloadParam previous = downloads_.SaveList();
    downloads_.SaveList() = list;
    if ((collected == 1 && settings.program.dlDispType == 0) || singleList) {
        downloads_.SetSingleDownload(1);
        downloads_.SetDownloadDoc(chosen);
        if (chosen == nullptr) {
            downloads_.SaveList() = previous;
            return 0;
        }
        const int32_t prepared = PrepareDownload(downloads_.SaveList(), 0);
        if (prepared == 1)
            return ContSaveStart();
        downloads_.SaveList() = previous;
        return prepared;
    }
    downloads_.ClearRunning();
    ShowDldlg();
    return 1;
}
