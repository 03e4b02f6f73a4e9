#include "camera/docs/CPZWndMoveDoc.h"

// Custom rates and sizes of the other cameras are checked against the
// limit of this camera's readout window.

int32_t CPZWndMoveDoc::GetFrameSizeLimitCode() { return GetRecWindowMode(); }

bool CPZWndMoveDoc::FitFrameSize(int32_t& width, int32_t& height, int32_t code)
{
    return CheckWindowSize(width, height, code);
}
