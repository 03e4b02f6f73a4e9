#pragma once

// Fonts and laid-out lines of the superimposed texts, kept per thread: the
// same captions and values come back on every frame, and building a font or
// shaping a line costs far more than drawing it. Both caches forget
// everything once they grow past a bound, so a long conversion whose frame
// numbers never repeat keeps a small footprint.

#include "overlay/SpiPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>

#include <memory>
#include <string>

struct SpiFontEntry {
    QFont font;
    QFontMetrics metrics;
};

struct SpiPreparedLine {
    QStaticText text;
    int width = 0; // advance of the line as drawn
};

std::shared_ptr<const SpiFontEntry> SpiCachedFont(const SiFont& font);
// The line in the font, cut to "head..." when wider than a non-negative `fitWidth`.
SpiPreparedLine SpiCachedLine(const SiFont& font, const std::string& text, int fitWidth);
