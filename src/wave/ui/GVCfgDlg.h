#pragma once

// "Graph Display Settings": arranges a set's channels on up to six Y axes
// (or hides them), with colours, line styles, linear-equation switches, axis
// names and scales, titles, background and grid, and the G-S graph's
// reference. It edits a copy (GraphConfigModel); Apply hands the result to
// the opener and keeps the dialog open, OK closes with the frame block read
// from the controls (and so always modified). Wrong input keeps the dialog
// open with a warning.

#include "wave/GraphConfigModel.h"

#include <QDialog>

#include <functional>
#include <vector>

class CGVChList;
class ColorSelBtn;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class CGVCfgDlg : public QDialog {
    Q_OBJECT
public:
    using ApplyConfig = std::function<void(const WaveChannelInfo&)>;
    using ChooseColor = std::function<bool(uint32_t& colour)>;

    // `referenceGroup` enables the G-S reference controls.
    CGVCfgDlg(std::vector<const wave::WaveChannel*> blocks, const WaveChannelInfo& config, bool referenceGroup,
              wave::GraphDefaults defaults, QWidget* parent);
    ~CGVCfgDlg() override;

    // Without one Apply does nothing.
    void SetApply(ApplyConfig apply) { apply_ = std::move(apply); }

    bool IsModified() const { return model_.IsModified(); }
    bool WasApplied() const { return model_.WasApplied(); }
    WaveChannelInfo GetConfig() const { return model_.GetConfig(); }
    // The default axis name and scale as the dialog left them.
    const wave::GraphDefaults& Defaults() const { return model_.Defaults(); }
    const wave::GraphConfigModel& Model() const { return model_; }

    // The control of an id of the dialog's layout (null for none).
    QWidget* Control(int id) const;
    QTreeWidget* HiddenList() const { return hidden_; }
    QTreeWidget* AxisTree() const { return tree_; }
    CGVChList* SettingsList() const { return list_; }

    void accept() override;
    void reject() override;

private:
    friend class AxisNameDelegate;
    void Build(bool referenceGroup);
    void FillControls(const wave::GVAxisItem* select = nullptr);
    void ShowAxis(const wave::GVAxisItem* axis);
    int SelectedAxis() const;
    void OnShow();
    void OnHide();
    void OnJoinAll();
    void OnSeparateAll();
    void OnAddAxis();
    void OnDeleteAxis();
    void OnChangeScale();
    void OnApply();
    void OnColorRequested(int row);
    void OnCellEdited(int row, int column, const QString& text);
    bool EndRename(QTreeWidgetItem* item, const QString& text);
    void ReadFrameFromControls();
    bool Valid() const;
    void UpdateApply();
    int AxisIndex(const wave::GVAxisItem* axis) const;

    wave::GraphConfigModel model_;
    ApplyConfig apply_;
    ChooseColor chooseColor_;
    QTreeWidget* hidden_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    CGVChList* list_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* subtitle_ = nullptr;
    QLineEdit* xInterval_ = nullptr;
    QLineEdit* yInterval_ = nullptr;
    QLineEdit* scale_ = nullptr;
    QLabel* unit_ = nullptr;
    QCheckBox* gridX_ = nullptr;
    QCheckBox* gridY_ = nullptr;
    ColorSelBtn* inner_ = nullptr;
    ColorSelBtn* outer_ = nullptr;
    ColorSelBtn* gridColour_ = nullptr;
    QRadioButton* ground_ = nullptr;
    QRadioButton* vehicle_ = nullptr;
    QComboBox* reference_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    bool labelEditing_ = false;
    bool warning_ = false;
};
