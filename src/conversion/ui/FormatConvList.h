#pragma once

// The job list of the format conversion dialog: a "Collective" row, then
// one row per job with its check box, recorded and conversion range, output
// type, file name, folder and status. The list decides nothing: check-box
// clicks, double-clicks, file-name edits and tips go to its parent as
// notices, and the parent says what they mean.
//
// A click on a job's file name edits it. Keys: the arrows move the current
// row (and, left and right, the current cell); Space asks to flip the
// current row's check box; F2 edits the current job's file name; Enter does
// what a double-click on the current cell does. While a file name is
// edited, only the editor takes keys. Columns grow to show their texts.

#include "controls/ListNotice.h"
#include "controls/ui/ChkBoxListCtrl.h"
#include "conversion/FormatConvRows.h"

#include <functional>
#include <string>
#include <vector>


namespace conversion {

struct FCParam;

// Notices to the parent (controls::ListNotice::message).
inline constexpr uint32_t kFcListRange = 0x8101;      // posted: row, column
inline constexpr uint32_t kFcListSaveType = 0x8102;   // posted: row, column
inline constexpr uint32_t kFcListSaveFolder = 0x8103; // posted: row, column
inline constexpr uint32_t kFcListCheck = 0x8104;      // row, value = the state asked for
inline constexpr uint32_t kFcListTipText = 0x8110;    // row, column; the parent writes text

class CFormatConvList : public ChkBoxListCtrl {
    Q_OBJECT

public:
    static constexpr int kListId = 1377;
    static constexpr int kEditId = 51432;

    CFormatConvList(QWidget* parent, const FcTimeStyle& style, const std::string& iniPath);
    // Saves the column widths.
    ~CFormatConvList() override;

    void FillRows(const std::vector<FCParam>& jobs);
    void InsertCollectiveRow();
    void AddJobRow(const FCParam& job);
    void SetConvRangeText(int row, double start, double end);
    void SetSaveTypeText(int row, const std::string& text);
    void SetFileNameText(int row, const std::string& text);
    void SetSaveFolderText(int row, const std::string& text);
    void SetStatusText(int row, const std::string& text);

    // A begin-label-edit notice with this value names its cell itself (a
    // key, or a click the list has placed), wherever the mouse is now.
    static constexpr int kEditAtCell = 1;
    // True, with the notice's column set, when the point (viewport
    // coordinates; the cursor when none) is on the editable cell of the
    // notice's row and that row is a job row.
    bool HitEditableCell(controls::ListNotice& notice, const QPoint* pos = nullptr);
    // Opens the file-name editor on the notice's cell.
    bool BeginCellEdit(const controls::ListNotice& notice);
    bool IsEditing() const { return IsLabelEditorOpen(); }
    CEditInPlace* Editor() const { return LabelEditor(); }

    // The dialog's colours of a job's range cells (columns 3 to 7).
    using CellColours = std::function<void(int row, int column, win::COLORREF& bk, win::COLORREF& text)>;
    void SetOwnerColours(CellColours colours) { ownerColours_ = std::move(colours); }
    void SetCollectiveRowColour(win::COLORREF colour) { SetFirstRowBkColor(colour); }

    void GetCellBkColor(int row, int column, win::COLORREF& colour) override;
    void GetCellTextColor(int row, int column, win::COLORREF& colour) override;
    QString GetCellToolTip(int item, int subItem) override;

    static bool IsEditableColumn(int column) { return column == kColFileName; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetupColumns();
    void SetCellText(int row, int column, const std::string& text);
    // Widens the column when the text does not fit; never narrows it.
    void FitColumnTo(int column, const QString& text);
    // The double-click's action on a cell: refused with a message unless a
    // checked job is there to act on.
    void ActOnCell(int row, int column);
    void AskCheck(int row);
    void AskEdit(int row, int column);

    FcTimeStyle style_;
    std::string iniPath_;
    std::vector<std::string> columnNames_;
    CellColours ownerColours_;
};

} // namespace conversion
