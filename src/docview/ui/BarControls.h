#pragma once

// Controls of the dialog bars by id: each control carries its id as its
// object name, so a bar (or any window) is asked for a control the way a
// dialog is, and a bar that lacks a control simply answers none.

#include <QIcon>
#include <QRect>

class QLabel;
class QWidget;

// The child of `window` with the id; null when it has none.
QWidget* BarControl(const QWidget* window, int id);
template <class T>
T* BarControlAs(const QWidget* window, int id)
{
    return qobject_cast<T*>(BarControl(window, id));
}
// Gives a control its id.
void SetBarControlId(QWidget* control, int id);
// Enables or disables the control with the id, when there is one.
void EnableBarControl(const QWidget* window, int id, bool enable);
// Checks or unchecks a check button with the id; false when there is none.
bool CheckBarControl(const QWidget* window, int id, bool checked);
// Writes the text of an edit or label with the id, when there is one.
void SetBarControlText(const QWidget* window, int id, const QString& text);

// A rectangle given in dialog units, in pixels of the bar.
QRect DialogUnitRect(int x, int y, int width, int height);
// The face the dialog units are measured for (an 11-pixel sans serif),
// given to a bar before its controls are made.
void UseBarFont(QWidget* bar);
// A label whose text is wider or taller than its place grows away from the
// side its text is aligned to, so the text shows whole (the texts of
// another language may be longer than the place was made for).
void FitLabelToText(QLabel* label);
// Widens each frame edit of the bar, left to right, to show `longest` whole
// (a time takes more room than a frame number): the edit grows to the right
// and every control of its row (tops above rowBottom) centred right of the
// edit's centre moves right as much; an edit that a shown control on its
// left reaches into moves right first, the same way. So no edit covers a
// neighbour. Returns the width the bar gained.
int WidenFrameEdits(QWidget& bar, const QString& longest, int rowBottom);

// The picture of an icon resource id of the bars (our own artwork); a
// neutral picture for an id without one.
QIcon BarIcon(int iconId);
