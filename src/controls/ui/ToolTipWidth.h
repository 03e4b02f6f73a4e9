#pragma once

// The tool tips' maximum width, one for the program as the system keeps one
// per thread: unset (-1) until a window sets it from its font. A tip line
// wider than it breaks at its last blank before that width; the tips the
// program writes break only at their own line breaks.

#include <QString>

class QFontMetrics;
class QWidget;

int GetToolTipMaxWidth();
// The window font's average character width times 512.
void SetToolTipWidthFromFont(const QWidget& window);
// The tip as shown with that width (none: unchanged); a word wider than the
// width takes a line of its own.
QString FitToolTipWidth(const QString& text, const QFontMetrics& metrics, int maxWidth);
