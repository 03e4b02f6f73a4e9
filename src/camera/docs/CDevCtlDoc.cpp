#include "camera/docs/CDevCtlDoc.h"

#include "camera/docs/CameraDocPortAdapter.h"
#include "camera/docs/CameraDocQueryAdapter.h"
#include "docview/FrameCommandIds.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <filesystem>

namespace {

std::shared_ptr<CameraDocHost> NeutralHost()
{
    static const std::shared_ptr<CameraDocHost> host = std::make_shared<CameraDocHost>();
    return host;
}

bool EndsWithNoCase(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           std::equal(end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

CDevCtlDoc::CDevCtlDoc()
    : saving_{win::LoadStringText(IDS_CAM_UNSAVED)},
      times_(CameraTimeSource{
          [this] { return IsConnected(); },
          [this] { return IsPlayDataUnavailable(); },
          [this] { return GetRecordRate(); },
          [this] { return ToDisplayFrameRate(GetRecFrameRateStr()); },
          [this]() -> const SBILIST& { return blockList; },
      }),
      host_(NeutralHost()), wait_(camsdk::DefaultWaitContext())
{
    MapCommand(kCmdFileClose, [this] { OnFileClose(); });
    MapUpdate(kCmdFileClose, [](ui::CommandUpdate& update) { update.Remove(); });
}

CDevCtlDoc::~CDevCtlDoc() = default;

void CDevCtlDoc::SetHost(std::shared_ptr<CameraDocHost> host)
{
    host_ = host ? std::move(host) : NeutralHost();
}

CameraDocQuery& CDevCtlDoc::Query()
{
    if (!query_)
        query_ = std::make_unique<CameraDocQueryAdapter>(*this);
    return *query_;
}

CameraDocPort& CDevCtlDoc::Port()
{
    if (!port_)
        port_ = std::make_unique<CameraDocPortAdapter>(*this);
    return *port_;
}

bool CDevCtlDoc::OnNewDocument()
{
    AddSaveFormats();
    return CBNLightDoc::OnNewDocument();
}

void CDevCtlDoc::OnCloseDocument()
{
    if (host_->HasMainFrame()) {
        tableEntry_.WriteCompositeEntry(host_->IniPath());
        host_->UnregisterDoc(*this);
    }
    CBNLightDoc::OnCloseDocument();
}

void CDevCtlDoc::OnFileClose()
{
    host_->SetClosing(true);
    if (host_->CloseCheck()) {
        host_->CloseAllDocuments();
        host_->EnableSysMenuClose();
    }
    host_->SetClosing(false);
}

bool CDevCtlDoc::LockAccess()
{
    // Another thread never takes part: the guard is against re-entry from a
    // wait on this document's own thread.
    if (!OnOwnerThread() || accessBusy_)
        return false;
    accessBusy_ = true;
    return true;
}

bool CDevCtlDoc::UnlockAccess()
{
    if (!OnOwnerThread() || !accessBusy_)
        return false;
    accessBusy_ = false;
    return true;
}

int32_t CDevCtlDoc::AddLiveTimeSample(int32_t sample)
{
    return liveTime_.AddSample(static_cast<uint32_t>(sample));
}

int32_t CDevCtlDoc::SetLiveTimeSample(int32_t value, uint32_t index)
{
    if (liveTime_.Samples.empty())
        return 0;
    return liveTime_.SetEnd(static_cast<uint32_t>(value), static_cast<int32_t>(index));
}

void CDevCtlDoc::ResetLiveTimeMeasurement()
{
    liveTime_.Reset();
}

bool CDevCtlDoc::IsCapabilityLevelAbove7()
{
    return capabilityFlag_ != 0 && GetModelLevel() > 7;
}

void CDevCtlDoc::ReadCapabilityFlag()
{
    int32_t value = 0;
    std::string text;
    QueryCapability(value, text);
    capabilityFlag_ = value;
}

void CDevCtlDoc::RefreshCachedValue()
{
    if (IsPz7Type())
        cachedValue_ = ReadCachedValue();
}

void CDevCtlDoc::UpdateNotDashFlag()
{
    notDashFlag_ = GetCamParam6201Text() != "---" ? 1 : 0;
}

bool CDevCtlDoc::GetRecParamValue(int32_t key, std::string& text)
{
    if (IsConnected())
        return false;
    return recParam_.GetValue(key, text);
}

bool CDevCtlDoc::GetPlayParamValue(int32_t key, std::string& text)
{
    if (IsConnected())
        return false;
    return playParam_.GetValue(key, text);
}

void CDevCtlDoc::RecordTickSample(int mode)
{
    if (mode == 1) {
        tickSamplesLeft_ = 11;
        tickSamples_.clear();
        return;
    }
    if (tickSamplesLeft_ > 0) {
        tickSamples_.push_back(wait_.now());
        --tickSamplesLeft_;
    }
}

std::string CDevCtlDoc::MakeTempTvrsName(const std::string& basePath) const
{
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string byNode = win::FormatString("%sTMP_%08u.tvr", basePath.c_str(), static_cast<unsigned>(node_));
    if (!fs::exists(byNode, error))
        return byNode;

    // The number of temporary files there bounds the numbers tried.
    const fs::path base(basePath);
    const fs::path folder = base.has_parent_path() ? base.parent_path() : fs::path(".");
    const std::string prefix = base.filename().string() + "TMP";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && EndsWithNoCase(name, ".tvr"))
            ++count;
    }
    for (int i = 1; i <= count; ++i) {
        const std::string name = win::FormatString("%sTMP_%08d.tvr", basePath.c_str(), i);
        if (!fs::exists(name, error))
            return name;
    }
    return byNode;
}
