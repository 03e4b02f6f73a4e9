#include "camera/docs/ui/CBZ2ChildFrame.h"

CBZ2ChildFrame::~CBZ2ChildFrame() = default;
