#pragma once

// "Image Overlay": the modeless dialog over a thumbnail layout's image
// overlay settings. Every change applies at once to the layout's areas
// (ImageOverlayAreas.h) and redraws the layout. Closing or Escape only hides
// it; Enter does nothing. The mapping button switches the area-mapping mode,
// in which the layout view records a reference segment per pane; leaving it
// by the button maps the areas through the segments.

#include "filedocs/ImageOverlayAreas.h"

#include <QDialog>

#include <array>
#include <functional>

class CColorButton;
class CThumbnailDoc;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class CImageSuperimposeDlg : public QDialog {
    Q_OBJECT
public:
    enum ControlId : int {
        kEnable = 2592,
        kAlphaEdit = 1810,
        kAlphaSlider = 2593,
        kFlipVertical = 2599,
        kFlipHorizontal = 2600,
        kMapping = 2639,
        kSourceTopLeft = 2519, // .. 2522
        kShowSource = 2598,
        kEditSource = 2597,
        kSourceWhole = 2601,
        kDestinationTopLeft = 2523, // .. 2526
        kShowDestination = 2603,
        kEditDestination = 2602,
        kDestinationWhole = 2277,
    };

    // `refreshView` redraws the layout's view after a change.
    CImageSuperimposeDlg(CThumbnailDoc& layout, std::function<void()> refreshView, QWidget* parent);

    // The layout's record: to the controls, the mapping button, the boxes.
    void AttachSettings(ImageOverlaySettings* settings);
    void UpdateControls();
    void UpdateMappingButton();
    void UpdateFlipChecks();
    // The record to the controls (e.g. after the view set a destination).
    void ExchangeToControls();

    QCheckBox* Box(int id) const;
    QPushButton* Button(int id) const;
    QLineEdit* AlphaEdit() const { return alphaEdit_; }
    QSlider* AlphaSlider() const { return alphaSlider_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ExchangeFromControls();
    void OnCheck();
    void OnAlphaSlider();
    void OnAlphaEdit(const QString& text);
    void OnFlip(bool horizontal);
    void OnWholeImage(bool source);
    void OnMapping();
    void RefreshLayout();
    void LeaveMappingWithoutApplying();
    int ShownPaneCount() const;

    CThumbnailDoc& layout_;
    std::function<void()> refreshView_;
    ImageOverlaySettings* settings_ = nullptr;
    QLineEdit* alphaEdit_;
    QSlider* alphaSlider_;
    CColorButton* mapping_;
    // Under the destination boxes: why a one-pane layout overlays nothing.
    QLabel* destinationNote_ = nullptr;
    // The flip boxes' states as last shown: a click on a mixed box unchecks it.
    std::array<TriState, 2> flipShown_{TriState::Unchecked, TriState::Unchecked};
};
