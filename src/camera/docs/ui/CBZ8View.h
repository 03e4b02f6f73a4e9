#pragma once

// The image views of the BZ and PZ documents. The BZ8 view's context menu
// is the "BZ-8 Live Image" popup, whose "1st" and "2nd" items show which
// image of each PIV pair the live image follows; the BZ2 and PZ views are
// BZ8 views under their own classes, the BZ5 view the fifth-generation one.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CSarnV5View.h"

class CBZ8View : public CSarnV5View {
    Q_OBJECT
public:
    using CSarnV5View::CSarnV5View;
    int GetContextMenuIndex() override;
    void AdjustContextMenu(QMenu& popup) override;
};

class CBZ2View : public CBZ8View {
    Q_OBJECT
public:
    using CBZ8View::CBZ8View;
};

class CPZ1View : public CBZ8View {
    Q_OBJECT
public:
    using CBZ8View::CBZ8View;
};

class CBZ5View : public CSarnV5View {
    Q_OBJECT
public:
    using CSarnV5View::CSarnV5View;
};
