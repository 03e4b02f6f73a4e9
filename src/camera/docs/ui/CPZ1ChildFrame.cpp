#include "camera/docs/ui/CPZ1ChildFrame.h"

#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/PzLutTableFile.h"
#include "controls/FileDialogRules.h"
#include "controls/ui/FileDlg2.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

constexpr const char* kLutFilter = "LUT TABLE File (*.txt)|*.txt|All Files (*.*)|*.*||";
constexpr uint32_t kLutDialogFlags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

bool IsTransferableEncoding(const std::string& word)
{
    constexpr std::array<const char*, 4> words = {"NORMAL", "LINEAR", "CUSTOM", "TABLE"};
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return word == w; });
}

} // namespace

CPZ1ChildFrame::CPZ1ChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services,
                               SarnV5FrameSettings settings, camsdk::WaitContext wait)
    : CBZ8ChildFrame(document, docTemplate, std::move(services), settings, std::move(wait))
{
    for (int32_t id : {kLiveResolutionSetting, kWindowSetting}) {
        States().Accept("READY", id, false);
        States().Accept("VIEW", id, true);
    }
    ui::CommandTarget& t = CameraCommands();
    t.MapCommand(kCmdLutLoad, [this] { OnLoadLutTable(); });
    t.MapCommand(kCmdLutSave, [this] { OnSaveLutTable(); });
    for (uint32_t id : {kCmdLutLoad, kCmdLutSave})
        t.MapUpdate(id, [this](ui::CommandUpdate& cmd) { cmd.Enable(CanTransferLutTable()); });
    MapPzCommands();
}

CPZ1ChildFrame::~CPZ1ChildFrame() = default;

CPZ1Doc* CPZ1ChildFrame::GetPz1Document() const { return dynamic_cast<CPZ1Doc*>(GetActiveDocument()); }

int CPZ1ChildFrame::SetParam1554ThroughStates(const std::string& text)
{
    return States().RequestSetting(kLiveResolutionSetting, text);
}

bool CPZ1ChildFrame::CanTransferLutTable()
{
    CPZ1Doc* doc = GetPz1Document();
    if (!doc || !doc->IsConnected())
        return false;
    if (doc->IsView())
        return IsTransferableEncoding(doc->GetLutSel());
    return doc->IsReadyIdle() && IsTransferableEncoding(doc->GetPlayLutSel()) && !doc->IsPlayDataUnavailable();
}

void CPZ1ChildFrame::OnSaveLutTable()
{
    CPZ1Doc* doc = GetPz1Document();
    if (!doc)
        return;
    CFileDlg2 dialog(false, "txt", "", kLutDialogFlags, kLutFilter, this);
    dialog.SetInitialFolder(std::filesystem::current_path().string());
    if (dialog.DoModal() != ui::IDOK || dialog.GetPaths().empty())
        return;
    LockControl(true, nullptr, true);
    MainFrame().ShowMessage(win::LoadStringText(camera::IDS_LUT_SAVING));
    std::string error;
    const bool saved = SavePzLutTable(PzLutTablePortOf(*doc), dialog.GetPaths().front(), error);
    LockControl(false, nullptr, true);
    MainFrame().CloseMessage();
    if (!saved)
        ui::MessageBox(error, ui::MB_OK);
}

void CPZ1ChildFrame::OnLoadLutTable()
{
    CPZ1Doc* doc = GetPz1Document();
    if (!doc)
        return;
    CFileDlg2 dialog(true, "txt", "", kLutDialogFlags, kLutFilter, this);
    dialog.SetInitialFolder(std::filesystem::current_path().string());
    if (dialog.DoModal() != ui::IDOK || dialog.GetPaths().empty())
        return;
    MainFrame().ShowMessage(win::LoadStringText(camera::IDS_LUT_LOADING));
    LockControl(true, nullptr, true);
    std::string error;
    const bool loaded = LoadPzLutTable(PzLutTablePortOf(*doc), dialog.GetPaths().front(), error);
    LockControl(false, nullptr, true);
    MainFrame().CloseMessage();
    if (!loaded)
        ui::MessageBox(error, ui::MB_OK);
}
