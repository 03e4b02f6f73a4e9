#pragma once

// The view of a DAze camera document: the camera view as it stands.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CDevCtrlView.h"

class CLCamView : public CDevCtrlView {
    Q_OBJECT
public:
    using CDevCtrlView::CDevCtrlView;
    ~CLCamView() override;
};
