#include "camera/docs/ui/FrameProgressDialogs.h"

#include "camera/docs/CameraBarPort.h"
#include "camera/docs/CameraProgressDialog.h"
#include "camera/download/SceneParam.h"
#include "camera/download/ui/CTvrsDloadDlg.h"

#include <utility>

namespace {

class ProgressDialog final : public CameraProgressDialog {
public:
    ProgressDialog(CTvrsDloadDlg* dialog, std::unique_ptr<SceneParam> scene)
        : scene_(std::move(scene)), dialog_(dialog)
    {
    }
    ~ProgressDialog() override { delete dialog_.data(); }

    void SetProgressText(const std::string& text) override
    {
        if (dialog_)
            dialog_->UpdateProgress(text);
    }
    void SetSecondText(const std::string& text) override
    {
        if (dialog_ && !text.empty())
            dialog_->ShowDoneBytes(text);
    }
    void SetTotalText(const std::string& text) override
    {
        if (dialog_)
            dialog_->StartProgress(text);
    }
    void SetCancelPoster(std::function<void()> post) override
    {
        if (dialog_)
            dialog_->SetCancelPoster(std::move(post));
    }
    bool IsCancelPressed() const override { return dialog_ && dialog_->IsCancel(); }
    bool IsAllCancelPressed() const override { return dialog_ && dialog_->IsAllCancel(); }

private:
    // What the dialog reads of the scene; it outlives the dialog.
    std::unique_ptr<SceneParam> scene_;
    // The owner's window may go first and take the dialog with it.
    QPointer<CTvrsDloadDlg> dialog_;
};

} // namespace

std::unique_ptr<CameraDownloadDialog> FrameProgressDialogs::Open(Kind kind, const FrameDownloadScene& scene)
{
    if (!owner_)
        return nullptr;
    // The dialog shows "Overwrite save" from the scene it is given.
    auto record = std::make_unique<SceneParam>();
    record->m_bOverwrite = scene.overwrite ? 1 : 0;
    CTvrsDloadDlg* dialog = kind == Kind::Conversion ? new CFcDloadDlg(record.get(), owner_)
                                                     : new CTvrsDloadDlg(record.get(), owner_);
    if (!dialog->Create(0, 100, std::string(), std::string())) {
        delete dialog;
        return nullptr;
    }
    return std::make_unique<ProgressDialog>(dialog, std::move(record));
}
