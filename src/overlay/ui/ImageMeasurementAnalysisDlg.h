#pragma once

// The measurement dialog's "Analysis" page: an analysis type, its points
// chosen from the point list, the analyses of the document with their
// values, and what of them is drawn over the image.

#include "overlay/ui/ImageMeasurementTabDlg.h"

#include <QImage>

#include <vector>

class CListCtrlEx;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class CImageMeasurementAnalysisDlg : public CImageMeasurementTabDlg {
    Q_OBJECT
public:
    explicit CImageMeasurementAnalysisDlg(QWidget* parent = nullptr);

    // Rewrites the rows; `bitmap` is the picture pixel values are read from
    // (the document's current one when null).
    void RefreshList(const QImage* bitmap = nullptr);
    void RefreshForImage(const QImage* bitmap = nullptr);
    void ApplyVisibility();
    CListCtrlEx* AnalysisList() const { return list_; }
    // The type's point choices: the point list's index per combo, -1 when none.
    void SelectType(int type);
    void ChoosePoint(int slot, int pointIndex);
    void OnAdd();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnTypeSelected();
    void OnDelete();
    void OnDeleteAll();
    void OnCellChanged(int row, int column);
    void StoreChecks();

    QListWidget* types_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    std::vector<QLabel*> slotLabels_;
    std::vector<QComboBox*> slots_;
    QPushButton* add_ = nullptr;
    QCheckBox* drawings_ = nullptr;
    QCheckBox* annotation_ = nullptr;
    QCheckBox* selectedOnly_ = nullptr;
    CListCtrlEx* list_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* deleteAll_ = nullptr;
};
