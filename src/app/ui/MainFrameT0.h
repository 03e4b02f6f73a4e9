#pragma once

// The main frame's T=0 dialogs (T=0 Reset, T=0 Setting, Frame Number
// Setting, made on first use) and the dispatch of their choices to the
// active document: recorded-data documents write their new trigger frames
// into their files; other documents keep per-block frame offsets.

#include "app/T0DialogRules.h"
#include "app/ui/T0SettingDlg.h"

#include <QObject>

#include <cstdint>

class CBNLightDoc;
class CMainFrame;
class CDuVozeApp;

class MainFrameT0 : public QObject, public T0DialogHost {
public:
    MainFrameT0(CMainFrame& frame, CDuVozeApp& app);

    // The command of a mode: makes the dialog on first use, hides it when
    // shown, else shows it with the active document's current frame; then
    // the shown dialogs follow the active document.
    void Toggle(T0Mode mode);
    bool IsShown(T0Mode mode) const;
    // Null until the mode's command first ran.
    T0SettingDlg* Dialog(T0Mode mode) const { return dialogs_[static_cast<int>(mode)]; }
    // The shown dialogs' controls for the active document and its play state.
    void UpdateT0Bars();
    // The shown dialogs' operation and all-files button for the active document.
    void RefreshT0Bars();
    // The active document can take a T=0 command (not a camera, has blocks,
    // not playing).
    bool CommandEnabled() const;

    bool ActiveIsSplitRecording() override;
    std::vector<std::string> SplitRecordings() override;
    void ApplyT0FromDialog(T0Mode mode, int operation, bool option1, bool option2, int32_t number) override;

private:
    std::vector<CBNLightDoc*> OpenDocs() const;
    T0DocumentState StateOf(const CBNLightDoc* doc) const;

    CMainFrame& frame_;
    CDuVozeApp& app_;
    T0SettingDlg* dialogs_[3] = {}; // children of the frame
};

// The three commands (ids in mode order: reset, set, frame number) show and
// hide their dialogs; enabled for an active document that can take a T=0
// command, checked while the dialog is shown. The dialogs follow the active
// document as the update rules run. Ctrl+Alt+R, Ctrl+Alt+T and Ctrl+Alt+N
// run the three commands. Answers the frame's dialogs' owner.
MainFrameT0& MapT0Commands(CMainFrame& frame, CDuVozeApp& app, const uint32_t (&ids)[3]);

// The layout's T=0 commands on its pane documents: T=0 set at each one's
// current position, or reset, for its current block, through the same
// dispatch. Each is checked first: when one refuses, it alone is asked (it
// says why) and no file changes. False then.
bool ApplyPanesT0(CDuVozeApp& app, const std::vector<CBNLightDoc*>& docs, bool set);
