#pragma once

// A drop-down choice laid over one cell of a list. Like the in-place edit it
// reports to its list exactly once per edit: when an entry is chosen (the
// drop-down closes), on Enter, on Escape (with the text it started with) or
// when it loses the focus.

#include "controls/ui/InPlaceCell.h"

#include <QComboBox>

#include <string>
#include <vector>

class ListCtrl;

class CInPlaceCombo : public QComboBox {
    Q_OBJECT

public:
    explicit CInPlaceCombo(ListCtrl* list);

    // Opens over `rect` with the entries and selects entry `selection`
    // (-1: none); the start text is that entry's text, else `initialText`.
    bool OpenOnCell(const QRect& rect, int controlId, int row, int column, const std::vector<std::string>& entries,
                    const QString& initialText, int selection, bool horizontalScroll, bool verticalScroll);
    bool IsOpen() const { return cell_.IsOpen(); }

    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void EndEdit() { cell_.End(this, currentText()); }

    InPlaceCell cell_;
};
