#pragma once

// The frame slider of the playback bars. FrameSlider is the control itself
// (track, selection, marks, thumb, caption; a click or drag moves the thumb,
// with Shift the selection start, with Ctrl the selection end); CExSlider is
// the window through which the bars drive it, one member per member of the
// control's interface.

#include "controls/FrameSliderModel.h"
#include "platform/win/Types.h"

#include <QWidget>

#include <string>

class FrameSlider : public QWidget {
    Q_OBJECT
public:
    explicit FrameSlider(QWidget* parent = nullptr);

    FrameSliderModel& Model() { return model_; }
    const FrameSliderModel& Model() const { return model_; }
    // The x of a position inside the widget, and back.
    int XOf(int position) const;
    int PositionAt(int x) const;

signals:
    void PositionChanged(int position);
    void SelStartChanged(int position);
    void SelEndChanged(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    QSize sizeHint() const override { return {200, 32}; }

private:
    void MoveTo(int x, Qt::KeyboardModifiers modifiers);

    FrameSliderModel model_;
};

class CExSlider : public QWidget {
    Q_OBJECT
public:
    explicit CExSlider(QWidget* parent = nullptr);

    // Places the control in its parent with the given id; false without a parent.
    win::BOOL Create(const QRect& rect, QWidget* parent, int id);

    int32_t GetPosition() const { return slider_->Model().Position(); }
    void SetPosition(int32_t v) { slider_->Model().SetPosition(v); }
    int32_t GetMin() const { return slider_->Model().Min(); }
    void SetMin(int32_t v) {
        slider_->Model().SetMin(v);
        Changed();
    }
    int32_t GetMax() const { return slider_->Model().Max(); }
    void SetMax(int32_t v) {
        slider_->Model().SetMax(v);
        Changed();
    }
    int32_t GetSelStart() const { return slider_->Model().SelStart(); }
    void SetSelStart(int32_t v) {
        slider_->Model().SetSelStart(v);
        Changed();
    }
    int32_t GetSelEnd() const { return slider_->Model().SelEnd(); }
    void SetSelEnd(int32_t v) {
        slider_->Model().SetSelEnd(v);
        Changed();
    }
    win::BOOL GetEnabled() const { return slider_->Model().Enabled(); }
    void SetEnabled(win::BOOL v);
    // Dispatch ids 7 to 15: values the bars only store.
    int32_t GetProperty(int32_t dispId) const { return slider_->Model().Property(dispId); }
    void SetProperty(int32_t dispId, int32_t v) { slider_->Model().SetProperty(dispId, v); }

    win::BOOL SetOffset(int32_t v);
    win::BOOL SetRange(int32_t min, int32_t max);
    win::BOOL SetSelection(int32_t start, int32_t end);
    win::BOOL GetRange(int32_t& min, int32_t& max) const;
    win::BOOL SetPositionQuiet(int32_t v);
    win::BOOL SetMarks(const std::string& text);
    win::BOOL SetBlockListText(int16_t kind, const std::string& text);
    win::BOOL SetCaption(const std::string& text);

    FrameSlider* Control() const { return slider_; }

signals:
    void PositionChanged(int position);
    void SelStartChanged(int position);
    void SelEndChanged(int position);

private:
    void Changed() { slider_->update(); }

    FrameSlider* slider_;
};
