#pragma once

// "Settings of Displayed Channels": one row per channel of the selected Y
// axis with its colour as a swatch, its line style as a sample line and its
// linear-equation switch. A click on a style or switch cell (without Shift
// or Ctrl, which only select) opens a combo in the cell; a double-click on
// the colour cell asks for a colour. Edits are reported, not stored: the
// dialog owns the channels.

#include <QTableWidget>

namespace wave {
struct GVChannelItem;
}

class CGVChList : public QTableWidget {
    Q_OBJECT
public:
    // With several data blocks the first column names the device.
    CGVChList(QWidget* parent, bool deviceColumn);

    int GetColorColumn() const { return colorColumn_; }
    int GetLineStyleColumn() const { return colorColumn_ + 1; }
    int GetSwitchColumn() const { return colorColumn_ + 2; }

    void AddChannelRow(const QString& device, int number, const QString& name, const QString& switchText,
                       wave::GVChannelItem* item);
    wave::GVChannelItem* ChannelAt(int row) const;
    // Rows in ascending channel key.
    void SortRows();

signals:
    void ColorRequested(int row);
    // A combo closed with its text (a style code, or "OFF" or "ON").
    void CellEdited(int row, int column, const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int colorColumn_;
};
