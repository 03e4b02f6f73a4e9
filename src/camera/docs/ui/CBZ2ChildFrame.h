#pragma once

// The child frame of a BZ2 camera document: the BZ8 frame under its own
// run-time class.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CBZ8ChildFrame.h"

class CBZ2ChildFrame : public CBZ8ChildFrame {
    Q_OBJECT
public:
    using CBZ8ChildFrame::CBZ8ChildFrame;
    ~CBZ2ChildFrame() override;
};
