// Camera command 0 and the release of the PC's control lock over the SDK
// cameras of one family, once per camera.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/sdk/CStoreCamCtl.h"
#include "camparam/CSameDataCheck.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

#include <string>
#include <vector>

using namespace camerabar;

namespace {

// "PC is locked . ... Is the PcLock released?"
constexpr uint32_t kIdsReleasePcLock = 289;

} // namespace

int32_t CSarnBar::RunCommand0OnMap(CameraFamily family)
{
    int32_t result = 1;
    camsdk::CStoreCamCtl* control = SdkControl(family);
    CSameDataCheckStr cameras;
    for (const auto& [node, entry] : NodeMap(family)) {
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

int32_t CSarnBar::RunCommand0Kind9() { return RunCommand0OnMap(kFamilyV5); }
int32_t CSarnBar::RunCommand0Kind13() { return RunCommand0OnMap(kFamilyV6); }
int32_t CSarnBar::RunCommand0Kind15to17() { return RunCommand0OnMap(kFamilyV7); }

void CSarnBar::ReleasePcLockOnMap(CameraFamily family)
{
    const CameraNodeMap& map = NodeMap(family);
    std::vector<std::string> texts;
    std::string locked;
    for (const auto& [node, entry] : map) {
        const std::string text = entry.Document != nullptr ? entry.Document->GetPcLockText() : std::string();
        if (text == "PC" || text == "BOTH") {
            texts.push_back("PCULK");
            locked += "  " + entry.Document->TableEntry().Nickname + "\n";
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

void CSarnBar::ReleasePcLockKind9() { ReleasePcLockOnMap(kFamilyV5); }
void CSarnBar::ReleasePcLockKind13() { ReleasePcLockOnMap(kFamilyV6); }
