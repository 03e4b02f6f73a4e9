#pragma once

// The view of a DAze camera document: the SDK-v5 camera view (centre mark,
// zoom label, read-out outline, chip composite) as it stands.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CSarnV5View.h"

class CLCamView : public CSarnV5View {
    Q_OBJECT
public:
    using CSarnV5View::CSarnV5View;
    ~CLCamView() override;
};
