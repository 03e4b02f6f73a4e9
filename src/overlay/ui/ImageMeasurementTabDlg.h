#pragma once

// The base of the measurement dialog's pages: the measured document (through
// the layout's host), the redraw flag, and the cursor position shown in
// actual-size coordinates. A page never closes: Enter does nothing in it.

#include <QWidget>

class IMAnalysisList;
class IMTrackList;
class MeasurementHost;
class QLineEdit;

class CImageMeasurementTabDlg : public QWidget {
    Q_OBJECT
public:
    explicit CImageMeasurementTabDlg(QWidget* parent = nullptr) : QWidget(parent) {}

    void SetHost(MeasurementHost* host) { host_ = host; }
    MeasurementHost* Host() const { return host_; }
    IMTrackList* GetTrackList() const;
    IMAnalysisList* GetAnalysisList() const;

    // The view point in actual-size coordinates in the page's X and Y edits.
    virtual void ShowCursorPosition(int vx, int vy);
    // Paints pane 0 again while the redraw flag is set.
    void Redraw();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The read-only edits that ShowCursorPosition writes (2473, 1767).
    QLineEdit* cursorX_ = nullptr;
    QLineEdit* cursorY_ = nullptr;
    bool redraw_ = true;

private:
    MeasurementHost* host_ = nullptr;
};

// "%.2f" of the string table.
QString FormatMeasure(double value);
