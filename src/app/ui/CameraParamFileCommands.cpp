// The camera and recording parameter files the application loads for the
// camera frames (their commands 32882 and 32900).

#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "camera/docs/ui/CameraParamFiles.h"
#include "options/AppSettingsStore.h"

namespace {

class AppParamFiles : public CameraParamFilePort {
public:
    explicit AppParamFiles(CDuVozeApp& app) : app_(app) {}

    bool OpenParamFile() override { return app_.OpenParamFile(); }
    std::string ParamFilePath() const override { return app_.ParamFile().GetPath(); }
    bool OpenRecParamFileCmd() override { return app_.OpenRecParamFileCmd(); }
    const CRecParam& RecParam() const override { return app_.RecParam(); }

private:
    CDuVozeApp& app_;
};

} // namespace

std::string CDuVozeApp::ParamStartFolder()
{
    return OptionStore().DefaultImageInputFolder();
}

std::string CDuVozeApp::RecStartFolder()
{
    return recFolder_.empty() ? OptionStore().DefaultImageInputFolder() : recFolder_;
}

bool CDuVozeApp::OpenParamFile()
{
    const std::string path = ChooseParamFile(paramFile_.GetPath(), ParamStartFolder(), GetMainFrame());
    return !path.empty() && LoadParamFile(path);
}

bool CDuVozeApp::OpenRecParamFile()
{
    const std::string path = ChooseRecParamFile(recParam_.Path(), RecStartFolder(), GetMainFrame());
    if (path.empty() || !ReadRecParamFile(path))
        return false;
    recFolder_ = ChosenFileFolder(path);
    return true;
}

std::shared_ptr<CameraParamFilePort> CDuVozeApp::CameraParamFiles()
{
    return std::make_shared<AppParamFiles>(*this);
}
