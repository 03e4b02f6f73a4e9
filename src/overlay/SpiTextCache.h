#pragma once

// Fonts, measures, laid-out lines and text boxes of the superimposed texts:
// the same captions and values come back on every frame, and building a
// font or shaping a line costs far more than drawing it. The text engine
// keeps its fonts per thread, so the fonts and laid-out lines are kept per
// thread; what any thread would find the same (a font's size and line
// height, a line's width, a drawn box) is kept once for the process, so
// that a new thread (a conversion's workers) lays out and draws only what
// none did before it, and never waits for the engine on a caption another
// thread drew. Every cache forgets everything once it grows past a bound,
// so a long conversion whose frame numbers never repeat keeps a small
// footprint.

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
// The width SpiCachedLine's line has, without laying it out on this thread.
int SpiLineWidth(const SiFont& font, const std::string& text, int fitWidth);
