#pragma once

// The measurement dialog's "Tracking params" page: the template size, its
// update, the search area and the correlation threshold of one track point,
// or with "Default" the values new track points start from. An accepted
// edit applies at once; a text that is not a number in its range is refused
// by showing the last accepted text again.

#include "overlay/ui/ImageMeasurementTabDlg.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

class CImageMeasurementTrackParamDlg : public CImageMeasurementTabDlg {
    Q_OBJECT
public:
    explicit CImageMeasurementTrackParamDlg(QWidget* parent = nullptr);

    void FillTrackPointList();
    void LoadParams();
    void ApplyParams();
    int32_t GetSelectedTrackPointId() const;

signals:
    // The point list's selection changed here.
    void selectionChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Field {
        // The edit and its arrows.
        QWidget* box = nullptr;
        QLineEdit* edit = nullptr;
        int low = 0;
        int high = 0;
        QString accepted;
    };
    void OnEdited(Field& field);
    void WriteFields(int w, int h, bool square, bool update, int interval, int sw, int sh, bool sameRate,
                     int threshold, bool confirm);

    Field width_, height_, interval_, searchW_, searchH_, threshold_;
    QComboBox* points_ = nullptr;
    QCheckBox* square_ = nullptr;
    QRadioButton* update_ = nullptr;
    QRadioButton* noUpdate_ = nullptr;
    QCheckBox* sameRate_ = nullptr;
    QCheckBox* confirm_ = nullptr;
    bool initialised_ = false;
    bool writing_ = false;
};
