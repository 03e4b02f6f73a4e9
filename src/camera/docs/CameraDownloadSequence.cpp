#include "camera/docs/CameraDownloadSequence.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camera/docs/CameraProgressDialog.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>
#include <sstream>

using namespace camframe;

namespace {

// "Download was aborted."
constexpr uint32_t kIdsDownloadAborted = 4348;

} // namespace

CameraDownloadSequence::CameraDownloadSequence(CameraBarPort& bar, CameraMainFramePort& mainFrame,
                                               CameraDownloadDialogs& dialogs)
    : bar_(bar), mainFrame_(mainFrame), dialogs_(dialogs)
{
}

CameraDownloadSequence::~CameraDownloadSequence() = default;

void CameraDownloadSequence::BeginDownload()
{
    dialog_.reset();
    cancelLevel_.reset();
    busy_ = 0;
    aborted_ = false;
}

void CameraDownloadSequence::SaveStart(int32_t node, const std::string& sizeText)
{
    sizeText_ = sizeText;
    if (frame_)
        frame_->PostMessage(kMsgSaveStart, static_cast<uintptr_t>(node), 0);
}

void CameraDownloadSequence::FcSaveStart(int32_t node, const std::string& framesText)
{
    sizeText_ = framesText;
    status2_.clear();
    if (frame_)
        frame_->PostMessage(kMsgFcSaveStart, static_cast<uintptr_t>(node), 0);
}

void CameraDownloadSequence::OpenDialog(CameraDownloadDialogs::Kind kind, CDevCtlDoc* doc)
{
    BeginDownload();
    dialog_ = dialogs_.Open(kind, *bar_.FindSceneOfDoc(*doc));
    auto* progress = dynamic_cast<CameraProgressDialog*>(dialog_.get());
    if (!progress)
        return;
    progress->SetTotalText(sizeText_);
    // The dialog's cancel reaches the bar as the download's cancel step,
    // which the bar hands back to this frame at once.
    progress->SetCancelPoster([this, doc, node = doc->GetNodeNumber()] {
        bar_.PostMultiDloadMsg(doc, kDloadProgress, static_cast<uintptr_t>(node), 0);
    });
}

void CameraDownloadSequence::OnSaveStartMsg(CDevCtlDoc* doc)
{
    if (!doc || !bar_.FindSceneOfDoc(*doc))
        return;
    OpenDialog(CameraDownloadDialogs::Kind::Recording, doc);
}

void CameraDownloadSequence::OnFcSaveStartMsg(CDevCtlDoc* doc)
{
    if (!doc || !bar_.FindSceneOfDoc(*doc))
        return;
    if (doc->GetChipTextA() == "HALF" && doc->GetFamilyTextA() == "RAW2") {
        ui::MessageBox(win::LoadStringText(conversion::IDS_DEEP_TIFF_NCAM) + "\n\t" + doc->GetCameraDisplayName(),
                       ui::MB_OK);
        return;
    }
    OpenDialog(CameraDownloadDialogs::Kind::Conversion, doc);
}

void CameraDownloadSequence::SaveProgress(CDevCtlDoc* doc, int32_t node, const std::string& text)
{
    status1_ = text;
    bar_.PostMultiDloadMsg(doc, kDloadProgress, static_cast<uintptr_t>(node), 0);
}

void CameraDownloadSequence::FcSaveProgress(CDevCtlDoc* doc, int32_t node, const std::string& text)
{
    std::istringstream words(text);
    std::string first;
    std::string second;
    words >> first >> second;
    status2_ = second;
    SaveProgress(doc, node, first);
}

bool CameraDownloadSequence::CheckOutput(const CDevCtlDoc& doc)
{
    const std::optional<FrameDownloadScene> scene = bar_.FindSceneOfDoc(doc);
    if (!scene)
        return false;
    if (mainFrame_.IsDiskFull(scene->outputFolder)) {
        bar_.NoteConversionStatus(scene->firstOutputFile + "\n\t" + win::LoadStringText(conversion::IDS_CAUSE_DISK_FULL),
                                  kIdsDownloadAborted);
        return false;
    }
    const std::string* sizeText = nullptr;
    if (scene->conversionType == 1 || scene->conversionType == 11)
        sizeText = &status2_;
    else if (scene->conversionType == 5)
        sizeText = &status1_;
    if (!sizeText)
        return true;
    const int64_t bytes = std::strtoll(sizeText->c_str(), nullptr, 10) + mainFrame_.FileSystemMarginMb() * 1048576;
    if (!mainFrame_.CheckOutputSize(scene->outputFolder, bytes)) {
        bar_.NoteConversionStatus(scene->firstOutputFile + " " + win::LoadStringText(conversion::IDS_CAUSE_FS_LIMIT),
                                  kIdsDownloadAborted);
        return false;
    }
    return true;
}

void CameraDownloadSequence::OnSaveProgressMsg(CDevCtlDoc* doc, uintptr_t wParam, intptr_t lParam)
{
    if (doc) {
        if (dialog_) {
            dialog_->SetProgressText(status1_);
            dialog_->SetSecondText(status2_);
        }
        // The transfer into a scene's folder stops once, whichever volume
        // ran out.
        if (!aborted_ && bar_.FindSceneOfDoc(*doc) && !CheckOutput(*doc)) {
            aborted_ = true;
            doc->CameraCommand6();
        }
    }
    bar_.PostMultiDloadMsg(doc, kDloadShown, wParam, lParam);
}

void CameraDownloadSequence::AbortSave(CDevCtlDoc& doc)
{
    busy_ = static_cast<uint32_t>(doc.CameraCommand7());
    if (busy_ == 0)
        cancelLevel_.reset();
}

void CameraDownloadSequence::OnDownloadMonitorMsg(CDevCtlDoc* doc)
{
    if (!dialog_ || !doc || busy_ != 0)
        return;
    if (!bar_.IsOneShotControl()) {
        if (bar_.IsSingleDownload()) {
            if (dialog_->IsCancelPressed() && bar_.IsContSaving()) {
                busy_ = 1;
                cancelLevel_.emplace(mainFrame_);
                if (doc->CameraCommand7() == 0)
                    cancelLevel_.reset();
            }
        } else if (bar_.SavingIndexOf(*doc) >= 0 && dialog_->IsThirdRequestSet() && bar_.IsContSaving()) {
            bar_.CancelDownload();
            bar_.OnDownloadCancelRequested();
            busy_ = static_cast<uint32_t>(doc->CameraCommand7());
        }
        return;
    }
    if (bar_.SavingIndexOf(*doc) < 0)
        return;
    if (dialog_->IsAllCancelPressed() && bar_.IsContSaving()) {
        bar_.CancelDownload();
        busy_ = 1;
        cancelLevel_.emplace(mainFrame_);
    } else if (dialog_->IsCancelPressed() && bar_.IsContSaving()) {
        busy_ = 1;
        bar_.CancelDownload();
        cancelLevel_.emplace(mainFrame_);
        AbortSave(*doc);
    }
}

void CameraDownloadSequence::SaveEnd(CDevCtlDoc* doc, int32_t node)
{
    bar_.PostMultiDloadMsg(doc, kDloadEnd, static_cast<uintptr_t>(node), 0);
}

void CameraDownloadSequence::OnSaveEndMsg()
{
    cancelLevel_.reset();
}

void CameraDownloadSequence::DloadEnd_Next(CDevCtlDoc& doc)
{
    bar_.ClearSceneCheck(doc);
    const bool all = bar_.IsAllDloadEnd(doc);
    if (bar_.IsGroupDloadEnd(doc) && !all)
        bar_.UnDloadGroupStart();
    if (all)
        bar_.AllDloadEnd(doc);
    else
        bar_.PostMultiDloadMsg(&doc, kDloadNext, 0, 0);
}

void CameraDownloadSequence::QueueCameraError(CDevCtlDoc* doc, int32_t node, int32_t first, int32_t second,
                                              const std::string& text)
{
    errors_.push_back(text);
    const uint32_t lParam = (static_cast<uint32_t>(second) << 16) | (static_cast<uint32_t>(first) & 0xFFFF);
    bar_.PostMultiDloadMsg(doc, kDloadError, static_cast<uintptr_t>(node), static_cast<intptr_t>(lParam));
}

std::string CameraDownloadSequence::TakeQueuedErrors(const std::string& caption)
{
    std::string text = caption;
    for (const std::string& line : errors_)
        text += line + "\n";
    errors_.clear();
    return text;
}
