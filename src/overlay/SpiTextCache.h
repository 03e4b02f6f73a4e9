#pragma once

// Fonts and laid-out lines of the superimposed texts, kept per thread: the
// same captions and values come back on every frame, and building a font or
// shaping a line costs far more than drawing it. Both caches forget
// everything once they grow past a bound, so a long conversion whose frame
// numbers never repeat keeps a small footprint.

#include "overlay/SpiPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QStaticText>

#include <memory>
#include <string>

struct SpiFontEntry {
    QFont font;
    QFontMetrics metrics;
    // metrics.height(), asked once: every question to the metrics takes the
    // font database's lock, which all threads drawing texts share.
    int height = 0;
};

struct SpiPreparedLine {
    QStaticText text;
    int width = 0; // advance of the line as drawn
};

std::shared_ptr<const SpiFontEntry> SpiCachedFont(const SiFont& font);
// A box of `back` with the text drawn in it as SpiPainter::DrawText draws
// it, as a picture of the box's size in `format` (RGB32 or BGR888).
QImage SpiCachedTextBox(int width, int height, win::COLORREF back, const std::string& text, const SiFont& font,
                        win::COLORREF color, unsigned flags, QImage::Format format);
// The line in the font, cut to "head..." when wider than a non-negative `fitWidth`.
SpiPreparedLine SpiCachedLine(const SiFont& font, const std::string& text, int fitWidth);
