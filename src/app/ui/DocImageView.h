#pragma once

// The image view of a stored-file document: on every update and every frame
// change it shows the document's current picture. A picture that cannot be
// had keeps the one shown.

#include "docview/ui/BNLightView.h"

class DocImageView : public CBNLightView {
public:
    // Joins the document's frame-changed path, so its player paces on this
    // view's painting; leaves it again when the view goes.
    DocImageView(CBNLightDoc& doc, BNLightViewFrame* frame, QWidget* parent);
    ~DocImageView() override;

protected:
    ui::ViewFrame FetchFrame() override;
};
