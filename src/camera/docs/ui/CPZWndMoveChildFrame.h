#pragma once

// The child frame of a PZ camera document whose recording frame is a
// readout window moved over the sensor (CPZWndMoveDoc): the PZ frame, with
// the rate and size controls following the window (2107).

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CPZ1ChildFrame.h"

class CPZWndMoveChildFrame : public CPZ1ChildFrame {
    Q_OBJECT
public:
    using CPZ1ChildFrame::CPZ1ChildFrame;

    // The PZ table, and the window (2107) refreshing the rate and size controls.
    void BuildControlUpdateMap() override;
    // Not while the bar is locked or in its one-shot control; a connected
    // window-move camera in READY or VIEW whose frame size fits the half
    // resolution's 1280 x 960.
    bool IsHalfModeAvailable() override;
};
