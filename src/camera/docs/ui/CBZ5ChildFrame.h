#pragma once

// The child frame of a BZ5 camera document: the fifth-generation frame
// under its own run-time class (the family's additions are the document's).

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CSarnV5ChildFrame.h"

class CBZ5ChildFrame : public CSarnV5ChildFrame {
    Q_OBJECT
public:
    using CSarnV5ChildFrame::CSarnV5ChildFrame;
    ~CBZ5ChildFrame() override;
};
