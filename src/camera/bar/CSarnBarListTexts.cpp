// The texts that list the cameras standing in the way of an operation on
// all cameras (automatic download, exposure timing, connection results),
// the comment-edit question, and the recording method the SDK-v5 cameras
// take from their trigger modes.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace camerabar;

namespace {

// The modes that still download automatically.
constexpr std::array<const char*, 12> kAutoDownloadModes{"NORMAL",    "EVENT",     "MULTI(A)",  "MULTI(C)",
                                                         "BURST",     "MULTI1(A)", "MULTI1(C)", "MULTI2(A)",
                                                         "MULTI2(C)", "MULTI3(A)", "MULTI3(C)", "LINEAR"};

std::string ListLine(const std::string& a, const std::string& b, const std::string& c)
{
    return win::FormatString("\t     %-20s %-15s %-5s\n", a.c_str(), b.c_str(), c.c_str());
}

} // namespace

std::string CSarnBar::GetExposureTimingText(int32_t code)
{
    uint32_t id = 0;
    switch (code) {
    case 1:
    case 11: id = camera::IDS_COMPAT_Y3; break;
    case 2:
    case 12: id = camera::IDS_COMPAT_Y3_Y4; break;
    case 3:
    case 13: id = camera::IDS_COMPAT_Y4; break;
    case 4: id = camera::IDS_COMPAT_Y3_STAR; break;
    case 5:
    case 15: id = camera::IDS_COMPAT_Y3_Y4_STAR; break;
    case 6: id = camera::IDS_COMPAT_Y4_STAR; break;
    case 7:
    case 17: id = camera::IDS_COMPAT_BZ_NATIVE; break;
    case 8: id = camera::IDS_COMPAT_EST; break;
    case 9: id = camera::IDS_COMPAT_PZ_NATIVE; break;
    case 18: id = camera::IDS_COMPAT_EST_Y3_Y4_STAR; break;
    default: return {};
    }
    return win::LoadStringText(id);
}

std::string CSarnBar::GetConnectStateText(int32_t family, int32_t /*node*/, int32_t code) const
{
    switch (family) {
    case kFamilyV3:
        if (code == 0)
            return win::LoadStringText(camera::IDS_CONNECT_ATTACHED);
        if (code == 5)
            return win::LoadStringText(camera::IDS_CONNECT_OCCUPIED);
        if (code == 13)
            return win::LoadStringText(host_->Settings().option.connectKtType != 0 ? camera::IDS_CONNECT_ERROR_OR_OCCUPIED
                                                                                  : camera::IDS_CONNECT_ERROR);
        return win::LoadStringText(camera::IDS_CONNECT_UNEXPECTED);
    case kFamilyV5:
    case kFamilyV6:
    case kFamilyV7:
        switch (code) {
        case 0: return win::LoadStringText(camera::IDS_CONNECT_ATTACHED);
        case 13: return win::LoadStringText(camera::IDS_CONNECT_OCCUPIED);
        case 21: return win::LoadStringText(camera::IDS_CONNECT_HEAD_DETACHED);
        case 24: return win::LoadStringText(camera::IDS_CONNECT_ERROR);
        default: return win::LoadStringText(camera::IDS_CONNECT_UNEXPECTED);
        }
    case kFamilyJCam:
        if (code == -4)
            return win::LoadStringText(camera::IDS_CONNECT_TIMEOUT);
        return win::LoadStringText(code == 0 ? camera::IDS_CONNECT_ATTACHED : camera::IDS_CONNECT_UNEXPECTED);
    default:
        return {};
    }
}

const std::string& CSarnBar::BuildCameraListText(std::string& out) const
{
    out = win::LoadStringText(camera::IDS_AUTO_DOWNLOAD_WARNING);
    out += ListLine(win::LoadStringText(camera::IDS_LIST_NICKNAME), win::LoadStringText(camera::IDS_LIST_REC_TRIGGER_MODE),
                    win::LoadStringText(camera::IDS_LIST_ALL_AUTOVIEW));
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    for (CDevCtlDoc* doc : docs) {
        const std::string mode = doc->GetRecParam3038Text();
        const std::string autoView = doc->GetAutoViewText();
        const bool downloads =
            std::find(kAutoDownloadModes.begin(), kAutoDownloadModes.end(), mode) != kAutoDownloadModes.end();
        if (!downloads || autoView != "OFF")
            out += ListLine(doc->GetNickname(), mode, autoView);
    }
    return out;
}

const std::string& CSarnBar::BuildExposureTimingText(std::string& out, const CameraDocList& docs,
                                                     const std::vector<int32_t>& codes) const
{
    out = win::LoadStringText(camera::IDS_EXPOSURE_TIMING_DIFFER);
    size_t longest = 0;
    bool anyKt = false;
    for (CDevCtlDoc* doc : docs) {
        longest = std::max(longest, doc->GetNickname().size());
        anyKt = anyKt || doc->TableEntry().IsKt();
    }
    std::string pattern = win::LoadStringText(camera::IDS_EXPOSURE_TIMING_LINE);
    if (longest + 8 > 10) {
        const size_t at = pattern.find("%-10s");
        if (at != std::string::npos)
            pattern.replace(at, 5, win::FormatString("%%-%ds", static_cast<int>(longest + 8)));
    }
    bool ktRateNote = false;
    bool masterSlaveNote = false;
    std::string lines;
    for (size_t i = 0; i < docs.size(); ++i) {
        CDevCtlDoc* doc = docs[i];
        const int32_t code = i < codes.size() ? codes[i] : -1;
        if (anyKt && (code == 4 || code == 5 || code == 6))
            ktRateNote = true;
        if (host_->Settings().option.masterSlaveMode != 0 && code == 18)
            masterSlaveNote = true;
        const int rate = std::atoi(doc->GetEffectiveRateText(doc->GetRecFrameRateStr()).c_str());
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        lines += win::FormatString(pattern.c_str(), static_cast<int>(i + 1), doc->GetNickname().c_str(),
                                   doc->GetModelDisplayName().c_str(), rate, GetExposureTimingText(code).c_str());
#pragma GCC diagnostic pop
    }
    if (ktRateNote)
        out += win::LoadStringText(camera::IDS_EXPOSURE_KT_RATE_NOTE);
    if (masterSlaveNote)
        out += win::LoadStringText(camera::IDS_EXPOSURE_MASTER_SLAVE_NOTE);
    out += lines;
    return out;
}

int32_t CSarnBar::BuildConnectResultText(std::string& out) const
{
    std::string text = win::LoadStringText(IDS_CAMERA_CONNECTION_FAILED) + "\n\n" + "  Name\t\t\tState\t\n\n";
    int32_t result = 1;
    for (CameraFamily family : {kFamilyV5, kFamilyV6, kFamilyV3, kFamilyJCam, kFamilyV7}) {
        for (const auto& [node, code] : FamilyTables.at(static_cast<size_t>(family))) {
            if (code != 0)
                result = 0;
            const auto& map = NodeMap(family);
            const auto found = map.find(node);
            if (found == map.end() || found->second.Document == nullptr)
                continue;
            text += win::FormatString("  %-25s\t%s\t\n", found->second.Document->GetNickname().c_str(),
                                      GetConnectStateText(family, node, code).c_str());
        }
    }
    out = text;
    return result;
}

int32_t CSarnBar::AskEditComments() const
{
    if (host_->Settings().option.warnCommentEdit == 0 || host_->IsOneShotRunning() || IsOneShotControl() != 0)
        return 0;
    std::string text = win::LoadStringText(camera::IDS_ASK_EDIT_COMMENT) + "\n";
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    for (CDevCtlDoc* doc : docs) {
        if (doc->IsConnected())
            text += "\n" + doc->GetNickname() + " : " + doc->GetRecComment();
    }
    return ui::MessageBox(text, ui::MB_YESNO) == ui::IDYES ? 1 : 0;
}

int32_t CSarnBar::LogRecMethodChanges()
{
    // The camera log these changes would be written to keeps nothing, so
    // only the methods are set.
    for (const auto& [node, entry] : V5NodeMap) {
        if (entry.Document == nullptr || !entry.Document->IsConnected())
            continue;
        entry.Document->SetRecMethodText(NormalizeRecModeText(entry.Document->GetRecParam3038Text()));
    }
    return 1;
}
