#pragma once

// The camera parameter files (".prm") and recording parameter files (".rec")
// the camera frames load into their cameras: the user picks one, the
// application's record reads it, and the frame sends the record on. The
// application serves them (its own records and start folders); a frame
// without one keeps records of its own over the frames' folders.

#include "camparam/RecPlayParam.h"
#include "camparam/SarnParamFile.h"

#include <memory>
#include <string>

class QWidget;

// The ".prm" file the user picks, starting in `startFolder` with the name of
// the file last loaded (else "*.prm") offered; empty when cancelled.
std::string ChooseParamFile(const std::string& lastPath, const std::string& startFolder, QWidget* owner);
// The same for a ".rec" file.
std::string ChooseRecParamFile(const std::string& lastPath, const std::string& startFolder, QWidget* owner);
// Where the next choice starts once a file was read: its drive and folder.
std::string ChosenFileFolder(const std::string& path);

class CameraParamFilePort {
public:
    virtual ~CameraParamFilePort() = default;
    // 32882: a camera parameter file chosen and loaded; false when cancelled
    // or unreadable.
    virtual bool OpenParamFile() = 0;
    // The path of the file the last OpenParamFile loaded.
    virtual std::string ParamFilePath() const = 0;
    // 32900: a recording parameter file chosen and read into RecParam.
    virtual bool OpenRecParamFileCmd() = 0;
    virtual const CRecParam& RecParam() const = 0;
};

// The frames' own records, over the frames' shared start folders.
class FrameParamFiles : public CameraParamFilePort {
public:
    FrameParamFiles(std::shared_ptr<std::string> paramFolder, std::shared_ptr<std::string> recFolder)
        : paramFolder_(std::move(paramFolder)), recFolder_(std::move(recFolder))
    {
    }

    bool OpenParamFile() override;
    std::string ParamFilePath() const override { return paramFile_.GetPath(); }
    bool OpenRecParamFileCmd() override;
    const CRecParam& RecParam() const override { return recParam_; }

private:
    std::shared_ptr<std::string> paramFolder_;
    std::shared_ptr<std::string> recFolder_;
    CSarnParamFile paramFile_;
    CRecParam recParam_;
};
