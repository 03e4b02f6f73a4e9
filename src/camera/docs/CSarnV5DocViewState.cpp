#include "camera/docs/CSarnV5Doc.h"

// What the main window and the camera view ask of the document beyond its
// settings: the positions a view moves to and the picture size it lays out.

// The wave graph of the segment follows the position, then the
// document moves to it.
void CSarnV5Doc::SetPositionAndCurFrame(const BlockFrame& position, int32_t segment)
{
    SetPositionEx(position, segment);
    SetCurFrame(position);
}

// With several chips selected: the size of the composite picture the
// bar keeps for the camera (false without one); else the shown picture's.
win::BOOL CSarnV5Doc::GetImageSize(int32_t& width, int32_t& height) const
{
    // The chip selection, type and head are read from the camera or the
    // table entry; the reads change nothing of the document.
    auto& self = const_cast<CSarnV5Doc&>(*this);
    if (!self.IsMultiChipSelection())
        return CDevCtlDoc::GetImageSize(width, height);
    const std::optional<win::SIZE> size = Host().CompositeImageSize(self.GetDevType(), self.GetCameraHead());
    if (!size)
        return win::FALSE;
    width = size->cx;
    height = size->cy;
    return win::TRUE;
}
