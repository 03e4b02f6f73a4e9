#pragma once

// Tools > Adjust Image Quality and the layout bar's "Image Quality" button:
// the tone dialog of the selected pane's document (the first pane's with no
// pane selected), the selected pane framed in red while a layout of more
// panes is open. A source that is not 24-bit is told and the next 24-bit
// pane takes its place. The tone dialogs' notifications come back here: a
// conversion shows the pane again, OK and Cancel close the dialogs once none
// of them is still on screen.

#include <cstdint>

class CFileCtrlDoc;
class CThumbnailChildFrame;
class CThumbnailDoc;

class LayoutImageQuality {
public:
    explicit LayoutImageQuality(CThumbnailChildFrame& frame);

    // Maps the command, the button and their update rule on the frame.
    void MapCommands();
    void Run();
    // A tone notification (converted, OK, cancel, shown again); false for
    // another message.
    bool OnToneMessage(uint32_t msg);
    bool DialogsOpen() const { return open_; }
    // The view hid the dialogs (another pane, a pane without 24-bit source).
    void DialogsHidden() { open_ = false; }

private:
    CThumbnailDoc& Layout() const;
    CFileCtrlDoc* PaneDoc(int pane) const;
    bool AnyPane24Bit() const;
    // OK and Cancel alike.
    void OnDialogsDone();
    void Refresh();

    CThumbnailChildFrame& frame_;
    bool open_ = false;
};
