#include "camera/docs/ui/CBZ5ChildFrame.h"

CBZ5ChildFrame::~CBZ5ChildFrame() = default;
