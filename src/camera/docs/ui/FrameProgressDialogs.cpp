#include "camera/docs/ui/FrameProgressDialogs.h"

#include "camera/docs/CameraProgressDialog.h"
#include "camera/download/ui/CTvrsDloadDlg.h"

namespace {

class ProgressDialog final : public CameraProgressDialog {
public:
    explicit ProgressDialog(CTvrsDloadDlg* dialog) : dialog_(dialog) {}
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
    // The owner's window may go first and take the dialog with it.
    QPointer<CTvrsDloadDlg> dialog_;
};

} // namespace

std::unique_ptr<CameraDownloadDialog> FrameProgressDialogs::Open(Kind kind, const FrameDownloadScene& /*scene*/)
{
    if (!owner_)
        return nullptr;
    CTvrsDloadDlg* dialog =
        kind == Kind::Conversion ? new CFcDloadDlg(nullptr, owner_) : new CTvrsDloadDlg(nullptr, owner_);
    if (!dialog->Create(0, 100, std::string(), std::string())) {
        delete dialog;
        return nullptr;
    }
    return std::make_unique<ProgressDialog>(dialog);
}
