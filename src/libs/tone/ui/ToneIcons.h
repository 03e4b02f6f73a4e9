#pragma once

// The tone dialogs' small pictures, drawn here: slider thumbs (triangles
// pointing up at the track) and the profile button icons.

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace tone {

// A 12 x 12 thumb in the given colour with a dark outline.
QPixmap ThumbIcon(const QColor& colour);

enum class ProfileIcon { Load, Save, SaveAs };
QIcon ProfileButtonIcon(ProfileIcon which);

} // namespace tone
