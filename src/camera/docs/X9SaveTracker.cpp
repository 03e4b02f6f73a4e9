#include "camera/docs/X9SaveTracker.h"

#include "camera/docs/CX9Doc.h"
#include "camera/docs/CameraBarPort.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <filesystem>

namespace {

// The download states the bar's scenes take.
constexpr int32_t kSaved = 2;
constexpr int32_t kFailed = 3;

} // namespace

void X9SaveTracker::OnSaveStarted(intptr_t size)
{
    saving_ = true;
    cancelled_ = false;
    saved_ = 0;
    message_.clear();
    sizeText_ = win::FormatString("%ld", static_cast<long>(size));
    progressText_ = win::FormatString("%llu", static_cast<unsigned long long>(saved_));
}

void X9SaveTracker::OnSaving(intptr_t amount)
{
    if (doc_.IsSaveCancelRequested()) {
        cancelled_ = true;
        doc_.CameraCommand6();
    }
    saved_ += static_cast<uint32_t>(amount);
    progressText_ = win::FormatString("%llu", static_cast<unsigned long long>(saved_));
}

void X9SaveTracker::OnSaveEnd()
{
    if (!saving_)
        return;
    std::error_code error;
    const bool written = std::filesystem::is_regular_file(doc_.GetSaveFilePath(), error);
    if (cancelled_ || doc_.IsSaveCancelRequested())
        Finish(kFailed, camera::IDS_X9_SAVE_CANCELLED);
    else if (!written)
        Finish(kFailed, camera::IDS_X9_SAVE_NO_FILE);
    else
        Finish(kSaved, 0);
}

void X9SaveTracker::OnDisconnected()
{
    if (saving_)
        Finish(kFailed, camera::IDS_X9_SAVE_DISCONNECTED);
}

void X9SaveTracker::Finish(int32_t state, uint32_t messageId)
{
    saving_ = false;
    message_.clear();
    if (messageId != 0)
        message_ = win::FormatString(win::LoadStringText(messageId).c_str(), doc_.GetCameraDisplayName().c_str(),
                                     doc_.GetSaveFilePath().c_str());
    bar_.NoteDownloadResult(doc_, state, message_);
}
