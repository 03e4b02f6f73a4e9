#include "camera/bar/CameraFamilyWalks.h"

#include "camera/docs/CDazeDoc.h"
#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/CSarnDoc.h"
#include "camera/docs/CSarnV5Doc.h"
#include "camera/sdk/CCamCtlBase.h"
#include "camera/sdk/CStoreCamCtl.h"
#include "camparam/CSameDataCheck.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

#include <set>
#include <string>
#include <vector>
#include <utility>

using namespace camerabar;

namespace {

constexpr int16_t kStatusParam = 1502;
// "PC is locked . ... Is the PcLock released?"
constexpr uint32_t kIdsReleasePcLock = 289;
// One poll of a document waiting for its camera: the pump runs once.
constexpr uint32_t kStatusPollMs = 100;

// The document's own READY wait: the third generation's sends command 6
// until READY, the SDK families' refresh the status and poll. A document
// of neither kind answers from the status it holds.
bool WaitUntilReady(CDevCtlDoc& doc)
{
    if (auto* v3 = dynamic_cast<CSarnDoc*>(&doc))
        return v3->WaitForReady() != 0;
    if (auto* sdk = dynamic_cast<CSarnV5Doc*>(&doc))
        return sdk->WaitForReady();
    return doc.IsReady();
}

} // namespace

CameraFamilyWalks::CameraFamilyWalks(std::unique_ptr<CameraFamilyWalksPort> port) : port_(std::move(port)) {}

int32_t CameraFamilyWalks::WaitCamerasReady(CameraFamily family, bool stopAtFirst) const
{
    int32_t result = 1;
    for (const auto& [node, entry] : port_->NodeMap(family)) {
        CDevCtlDoc* doc = entry.Document;
        if (doc == nullptr || !doc->IsConnected() || WaitUntilReady(*doc))
            continue;
        if (stopAtFirst)
            return 0;
        result = 0;
    }
    return result;
}

int32_t CameraFamilyWalks::WaitAllFamiliesReady(bool stopAtFirst) const
{
    int32_t result = 1;
    for (const CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyV7}) {
        if (WaitCamerasReady(family, stopAtFirst) != 1)
            result = 0;
    }
    return result;
}

int32_t CameraFamilyWalks::NoCameraInInit(CameraFamily family) const
{
    camsdk::CCamCtlBase* control = port_->Control(family);
    for (const auto& [node, entry] : port_->NodeMap(family)) {
        if (control == nullptr || entry.Document == nullptr || !entry.Document->IsConnected())
            continue;
        if (control->GetParam(static_cast<int16_t>(node), kStatusParam) == "INIT")
            return 0;
    }
    return 1;
}

int32_t CameraFamilyWalks::WaitSameCameraDocsReady(CSarnV5Doc& doc) const
{
    if (!doc.WaitForReady())
        return 0;
    const std::string type = doc.GetDevType();
    const std::string head = doc.GetCameraHead();
    int32_t result = 1;
    for (const auto& [node, entry] : port_->NodeMap(kFamilyV5)) {
        auto* other = dynamic_cast<CSarnV5Doc*>(entry.Document);
        if (other == nullptr || other == &doc || !other->IsConnected() || other->GetCameraHead() != head ||
            other->GetDevType() != type)
            continue;
        const camsdk::WaitContext& wait = other->GetWaitContext();
        other->UpdateCameraStatus();
        const uint32_t start = wait.now();
        while (!other->IsReady()) {
            if (wait.now() - start > other->GetStatusWaitTimeout()) {
                result = 0;
                break;
            }
            wait.wait([] { return false; }, kStatusPollMs);
            other->UpdateCameraStatus();
        }
    }
    return result;
}

void CameraFamilyWalks::WaitMultiHeadCamerasReady() const
{
    std::set<std::pair<std::string, std::string>> waited;
    for (const auto& [node, entry] : port_->NodeMap(kFamilyV5)) {
        auto* doc = dynamic_cast<CSarnV5Doc*>(entry.Document);
        if (doc == nullptr || !doc->IsConnected() || !doc->IsMultiHeadModel())
            continue;
        if (waited.emplace(doc->GetDevType(), doc->GetCameraHead()).second)
            WaitSameCameraDocsReady(*doc);
    }
}

void CameraFamilyWalks::QueryV6FullResolution() const
{
    for (const auto& [node, entry] : port_->NodeMap(kFamilyV6)) {
        auto* pz = dynamic_cast<CPZ1Doc*>(entry.Document);
        if (pz != nullptr && pz->IsConnected())
            pz->UpdateFullResolutionFlag();
    }
}

void CameraFamilyWalks::UpdateV6LiveRatioTexts() const
{
    for (const auto& [node, entry] : port_->NodeMap(kFamilyV6)) {
        auto* pz = dynamic_cast<CPZ1Doc*>(entry.Document);
        if (pz != nullptr && pz->IsConnected())
            pz->UpdateLiveRatioText();
    }
}

int32_t CameraFamilyWalks::ReapplyV7SensorGains() const
{
    for (const auto& [node, entry] : port_->NodeMap(kFamilyV7)) {
        // The camera may have lost the registers while it was away; the
        // stored mode is written, not compared.
        auto* daze = dynamic_cast<CLCamBaseDoc*>(entry.Document);
        if (daze != nullptr && daze->IsConnected() && !daze->SensorGainMode().empty())
            daze->WriteSensorGain(daze->SensorGainMode());
    }
    return 1;
}

void CameraFamilyWalks::RefreshDAzeStates() const
{
    for (const auto& [node, entry] : port_->NodeMap(kFamilyV7)) {
        auto* daze = dynamic_cast<CLCamBaseDoc*>(entry.Document);
        if (daze != nullptr && daze->IsConnected())
            daze->RefreshDAzeState();
    }
}

int32_t CameraFamilyWalks::RunCommand0(CameraFamily family) const
{
    int32_t result = 1;
    auto* control = dynamic_cast<camsdk::CStoreCamCtl*>(port_->Control(family));
    CSameDataCheckStr cameras;
    for (const auto& [node, entry] : port_->NodeMap(family)) {
        CDevCtlDoc* doc = entry.Document;
        if (doc == nullptr || !doc->IsConnected())
            continue;
        if (!cameras.Add(doc->TableEntry().Cid, doc->TableEntry().DevType))
            continue;
        if (control == nullptr || control->RunCommand0(static_cast<int16_t>(doc->GetNodeNumber())) == 0)
            result = 0;
    }
    return result;
}

void CameraFamilyWalks::ReleasePcLock(CameraFamily family) const
{
    const CameraNodeMap& map = port_->NodeMap(family);
    std::vector<std::string> texts;
    std::string locked;
    for (const auto& [node, entry] : map) {
        const std::string text = entry.Document != nullptr ? entry.Document->GetPcLockText() : std::string();
        if (text == "PC" || text == "BOTH") {
            texts.push_back("PCULK");
            locked += "  " + entry.Document->GetCameraName() + "\n";
        } else {
            texts.push_back(text);
        }
    }
    if (locked.empty())
        return;
    const std::string question =
        win::FormatString(win::LoadStringText(kIdsReleasePcLock).c_str(), locked.c_str());
    if (ui::MessageBox(question, ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES || texts.size() != map.size())
        return;
    size_t i = 0;
    for (const auto& [node, entry] : map) {
        if (entry.Document != nullptr)
            entry.Document->SetPcLockText(texts[i]);
        ++i;
    }
}
