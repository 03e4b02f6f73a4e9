#include "camera/bar/OneShotSceneNames.h"

#include "camera/bar/DocSceneCamera.h"
#include "camera/bar/DownloadConvDefaults.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/ContDownloadParam.h"
#include "camera/download/ScenePaths.h"
#include "foundation/PathHelpers.h"
#include "foundation/SnapshotName.h"
#include "platform/win/Format.h"

#include <filesystem>
#include <set>

namespace {

constexpr int32_t kRecordedDataType = 5;

// An output is taken when something lies at its place already or another
// scene (of this list or of the download before) writes there.
bool IsTaken(const std::string& base, bool oneFile, const std::set<std::string>& planned)
{
    if (planned.count(base) != 0)
        return true;
    if (oneFile)
        return IsExistingFile(base);
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(base).parent_path(), error);
}

} // namespace

void ForEachDocumentScene(ContDownloadParam& list, const AppSettings& settings,
                          const std::function<void(SceneParam&, CDevCtlDoc&)>& name)
{
    for (int i = 0; i < list.GetSceneCount(); ++i) {
        SceneParam& scene = *list.GetScene(i);
        CDevCtlDoc* doc = DocumentOf(scene.m_pDoc);
        if (doc == nullptr)
            continue;
        scene.SetConvType(DownloadDefaultConvType(settings));
        name(scene, *doc);
    }
}

void NameOneShotScenes(ContDownloadParam& list, const std::string& folder, const ContDownloadParam& previous,
                       const AppSettings& settings, std::time_t now)
{
    const std::string timeText = FormatTimeT(now, "%y%m%d%H%M%S");
    std::set<std::string> planned;
    for (int i = 0; i < previous.GetSceneCount(); ++i)
        planned.insert(previous.GetScene(i)->GetOutputBase());

    ForEachDocumentScene(list, settings, [&](SceneParam& scene, CDevCtlDoc& doc) {
        scene.SetOutputType(doc.GetSaveFormats().size() < 2 ? kRecordedDataType : settings.videoSave.outputType);
        std::string name;
        std::string base;
        doc.MakeSaveFileName(timeText, folder, scene.GetNameStem(std::string(), true), name, base);

        // Two downloads in the same second make the same names: a later one
        // is numbered as the download file dialog numbers, "-N001" on. The
        // document names by the application's download type: one file, or a
        // folder of the name that holds the images.
        const bool oneFile = IsSequenceType(doc.Host().DefaultConvType()) == 0;
        const size_t tail = oneFile ? name.size() : 2 * name.size() + 1;
        const std::string parent = base.size() >= tail ? base.substr(0, base.size() - tail) : std::string();
        std::string stem = name;
        std::string extension;
        if (oneFile) {
            const size_t dot = name.rfind('.');
            if (dot != std::string::npos) {
                stem = name.substr(0, dot);
                extension = name.substr(dot);
            }
        }
        for (int32_t number = 1; IsTaken(base, oneFile, planned); ++number) {
            name = win::FormatString("%s-N%03ld%s", stem.c_str(), static_cast<long>(number), extension.c_str());
            base = oneFile ? parent + name : parent + name + "/" + name;
        }
        planned.insert(base);
        scene.SetOutputName(name);
        scene.SetOutputBase(base.c_str());
    });
}
