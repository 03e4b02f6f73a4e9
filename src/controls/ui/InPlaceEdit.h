#pragma once

// Text editors laid over one cell of a list.
//
// CInPlaceEdit reports its edit to its list exactly once, when it loses the
// focus, Enter gives the focus back to the list, or Escape cancels (then it
// reports the text it started with); then it hides until the next cell.
// Typed and pasted text passes its character filter.
//
// CEditInPlace hands Enter and Escape to its list, which ends the edit.

#include "controls/ui/InPlaceCell.h"

#include <QLineEdit>

class ListCtrl;

class CInPlaceEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CInPlaceEdit(ListCtrl* list);

    // Opens over `rect` (viewport coordinates of the list) with the text
    // selected and the focus; while open, only updates the cell and texts.
    bool OpenOnCell(const QRect& rect, int controlId, int row, int column, const QString& allowedChars,
                    const QString& initialText);
    bool IsOpen() const { return cell_.IsOpen(); }

    // Pastes the clipboard's text when the filter accepts all of it.
    void PasteFiltered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void EndEdit() { cell_.End(this, text()); }

    InPlaceCell cell_;
    QString m_strAllowedChars;
};

class CEditInPlace : public QLineEdit {
    Q_OBJECT

public:
    explicit CEditInPlace(QWidget* parent = nullptr);

signals:
    // Enter or Escape, for the list to end the edit.
    void editKey(int key);
    // The edit lost the focus (not to a popup of its own).
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
