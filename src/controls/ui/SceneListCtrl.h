#pragma once

// The list in which the recorded scenes to download are chosen: a first row
// "Collective", then one row per scene. Check boxes, double-clicks and
// file-name edits are handed to the parent as notices; the parent supplies
// the tool tips; the column widths persist in the settings file under
// "DownLoadListWidth".
//
// Notices: 33025, 33026, 33027 (posted) double-click on a save range, save
// type or save folder cell; 33028 a check box was clicked (the list leaves
// the box as it is); 33040 the parent writes the tip of a cell into `text`;
// a begin-label-edit notice with the text "Edit_OK" asks to edit a file
// name (the parent accepts by calling BeginSceneEdit with that notice); an
// end-label-edit notice carries the edited text, which the list stores when
// the parent sets a non-zero result (the parent may change the text first).

#include "controls/SceneListLayout.h"
#include "controls/ui/ChkBoxListCtrl.h"

#include <string>
#include <vector>


class CSceneListCtrl : public ChkBoxListCtrl {
    Q_OBJECT

public:
    static constexpr int kSceneEditId = 51432;

    explicit CSceneListCtrl(QWidget* parent = nullptr, int controlId = 0);
    // Saves the column widths.
    ~CSceneListCtrl() override;

    // Before InitColumns: the settings file, how positions are shown, and
    // whether the layout has the "Frame Rate" column.
    void SetSettingsPath(const std::string& iniPath) { iniPath_ = iniPath; }
    void SetPositionMode(const controls::ScenePositionMode& mode) { mode_ = mode; }
    void SetShowRateColumn(bool on) { m_bShowRateColumn = on; }
    // While inactive, mouse clicks and double-clicks are ignored.
    void SetActive(bool on) { m_bActive = on; }

    virtual void InitColumns();
    virtual void FillSceneColumns(const controls::SceneListEntry& scene, int row);
    virtual int IsEditableColumn(int column);
    virtual int GetColumnAction(int column);

    void AddCollectiveRow();
    void FillSceneList(const std::vector<controls::SceneListEntry>& scenes);
    void AddScene(const controls::SceneListEntry& scene);
    // Column 0 inserts a row, other columns set the cell.
    void SetCellText(int row, int column, const QString& text);
    void SetSaveStartText(int row, double value);
    void SetSaveEndText(int row, double value);
    void SetSaveTypeText(int row, const QString& text);
    void SetFileNameText(int row, const QString& text);
    // Only in the layout with the "Save in" column.
    void SetFolderText(int row, const QString& text);
    void SetStatusText(int row, const QString& text);
    void SetFramesText(int row, const QString& text);

    // True, with the notice's column set, when the point (viewport
    // coordinates; the cursor when none) is on an editable cell of the
    // notice's row, below the "Collective" row.
    bool CanEditAtCursor(controls::ListNotice& notice, const QPoint* pos);
    // Opens the file-name edit on the notice's cell.
    bool BeginSceneEdit(const controls::ListNotice& notice);
    bool IsEditing() const { return IsLabelEditorOpen(); }
    // Closes the file-name edit without telling the parent; the edited row
    // stays selected.
    void StopSceneEdit() { CloseLabelEditor(); }
    CEditInPlace* SceneEdit() const { return LabelEditor(); }
    const std::vector<std::string>& ColumnNames() const { return m_ColumnNames; }

    QString GetCellToolTip(int item, int subItem) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int ColumnOf(controls::SceneColumn role) const;

    std::string iniPath_;
    controls::ScenePositionMode mode_;
    std::vector<std::string> m_ColumnNames;
    bool m_bShowRateColumn = true;
    bool m_bActive = true;
};
