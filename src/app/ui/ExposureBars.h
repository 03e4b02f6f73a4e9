#pragma once

// The main window's two exposure bars: "Over exposure", a scale from 0 to
// 255 on which the user drags or steps the over-exposure threshold, and
// "Exposure Color", the legend of the brightness bands with a tooltip
// naming each band's range. The colour bar owns the program's one
// exposure converter; the documents' display stages reach it and the
// threshold through the converter the main window installs for them
// (ExposureColorService), which shares both with the bars.

#include "app/ExposureColorParam.h"
#include "app/ExposureScales.h"

#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMainWindow;

// A self-painted scale with a tooltip that follows the pointer; the derived
// scale draws itself and says what the tooltip reads at a point.
class CBaseImageStatic : public QWidget {
    Q_OBJECT
public:
    explicit CBaseImageStatic(QWidget* parent, QPoint tipOffset);
    ~CBaseImageStatic() override;

    const QString& TipText() const { return tipText_; }
    bool TipShown() const { return tipShown_; }

protected:
    virtual void DrawImage(QPainter& painter) = 0;
    // False: no tooltip at that point.
    virtual bool GetTipText(QPoint point, QString& text) const = 0;
    // Asks for the text at the point: shows the tooltip, moves it (every
    // third move), or hides it.
    void UpdateTip(QPoint point);
    // The same, with the tooltip moved and its text renewed at once.
    void UpdateTipNow(QPoint point);
    void HideTip();
    // A framed cell: a one-pixel outline through the four corners, the inside filled.
    static void DrawCell(QPainter& painter, const QRect& rect, const QColor& outline, const QColor& fill);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ShowTip(QPoint point, const QString& text);
    // The shown tooltip takes the text and the pointer's place, on every
    // third call only.
    void MoveTip(QPoint point, const QString& text);

    QPoint tipOffset_;
    QString tipText_;
    bool tipShown_ = false;
    int moveCounter_ = 0;
};

class COverExpoImageStatic : public CBaseImageStatic {
    Q_OBJECT
public:
    explicit COverExpoImageStatic(QWidget* parent);

    uint32_t Threshold() const { return threshold_->load(std::memory_order_relaxed); }
    // The threshold as the documents' converter reads it, on any thread.
    std::shared_ptr<const std::atomic<uint32_t>> SharedThreshold() const { return threshold_; }
    void SetThreshold(uint32_t value);
    OverExposureScale Scale() const;
    // Editing is refused while it answers false (the thumbnail layout plays).
    void SetEditAllowed(std::function<bool()> allowed) { editAllowed_ = std::move(allowed); }

signals:
    // The threshold moved by a drag (each move).
    void ThresholdDragged();
    // The button was released over the scale.
    void Released();

protected:
    void DrawImage(QPainter& painter) override;
    bool GetTipText(QPoint point, QString& text) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool EditAllowed() const { return !editAllowed_ || editAllowed_(); }
    void UpdateCursor();

    // Written on the user-interface thread, read by the converting threads,
    // which may hold it while the scale goes away.
    std::shared_ptr<std::atomic<uint32_t>> threshold_ =
        std::make_shared<std::atomic<uint32_t>>(kDefaultOverExposureThreshold);
    bool dragging_ = false;
    bool hover_ = false;
    bool stepping_ = false;
    std::function<bool()> editAllowed_;
};

class CExposureImageStatic : public CBaseImageStatic {
    Q_OBJECT
public:
    explicit CExposureImageStatic(QWidget* parent);

    // Lays the bands out over the present width (again on every resize).
    void SetBands(const CExposureColorParam& param);
    const std::vector<LegendCell>& Cells() const { return cells_; }

protected:
    void DrawImage(QPainter& painter) override;
    bool GetTipText(QPoint point, QString& text) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const CExposureColorParam* param_ = nullptr;
    std::vector<LegendCell> cells_;
};

class COverExposureBar : public QWidget {
    Q_OBJECT
public:
    // Reads the threshold from [OPTION] EXPOSURE_COLOR of the settings file.
    COverExposureBar(const std::string& iniPath, QWidget* parent);
    // Writes the threshold back.
    ~COverExposureBar() override;

    COverExpoImageStatic& Scale() const { return *scale_; }
    uint32_t Threshold() const { return scale_->Threshold(); }

signals:
    // The threshold changed by a drag: the active document in over-exposure
    // mode converts its frame again. A click beside the marker tells
    // nothing: the documents take the new value with their next picture.
    void ThresholdChanged();

private:
    std::string iniPath_;
    COverExpoImageStatic* scale_; // child
};

class CExposureColorBar : public QWidget {
    Q_OBJECT
public:
    // Reads the bands from [EXPOSURE_COLOR] of the settings file.
    CExposureColorBar(const std::string& iniPath, QWidget* parent);

    const CExposureColorParam& Param() const { return *param_; }
    // The converter as the documents use it, on any thread.
    std::shared_ptr<const CExposureColorParam> SharedParam() const { return param_; }
    CExposureImageStatic& Legend() const { return *legend_; }

private:
    // Read-only once the bands are read; shared with the documents' converter.
    std::shared_ptr<CExposureColorParam> param_ = std::make_shared<CExposureColorParam>();
    CExposureImageStatic* legend_; // child
};

// The bars in the main window's docks 486 and 485; null without them.
COverExposureBar* OverExposureBarOf(const QMainWindow& frame);
CExposureColorBar* ExposureColorBarOf(const QMainWindow& frame);
// The converter and the threshold of the main window's bars (240 without
// the bar), on the user-interface thread.
const CExposureColorParam* ExposureColorParamOf(const QMainWindow& frame);
uint32_t OverExposureThresholdOf(const QMainWindow& frame);
