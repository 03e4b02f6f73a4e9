#pragma once

// The cell an in-place editor works on, and the one report per edit that
// the editor owes its list.

#include <QString>

class ListCtrl;
class QWidget;

class InPlaceCell {
public:
    explicit InPlaceCell(ListCtrl* list) : list_(list) {}

    // Takes the cell and the text the edit starts with; true when the
    // editor was closed and opens now (an open editor only moves cells).
    bool Open(int controlId, int row, int column, const QString& startText);
    bool IsOpen() const { return open_; }
    // Escape: the edit reports the text it started with.
    void Cancel() { m_bCancelled = true; }
    ListCtrl* List() const { return list_; }

    // Hides the editor and reports to the list, once per edit: the current
    // text, or the start text after Cancel.
    void End(QWidget* editor, const QString& currentText);

private:
    ListCtrl* list_;
    bool open_ = false;
    int controlId_ = 0;
    int m_nCellRow = -1;
    int m_nCellColumn = 0;
    bool m_bCancelled = false;
    QString m_strStartText;
};
