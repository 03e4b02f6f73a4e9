#pragma once

// The controls' font by the program's language: the application font at the
// given size, led by the Japanese face fontconfig offers when the texts are
// Japanese, so kana and kanji never fall back to boxes.

#include <QFont>

namespace controls {

// pixelSize > 0: that many pixels high; else pointSize points.
QFont LanguageFont(int pixelSize, int pointSize = 0);

} // namespace controls
