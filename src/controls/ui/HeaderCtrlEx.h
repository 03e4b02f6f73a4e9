#pragma once

// A list header whose sections are drawn as push buttons with their text
// centred both ways, whatever the section's own alignment.

#include <QHeaderView>

class CHeaderCtrlEx : public QHeaderView {
    Q_OBJECT

public:
    explicit CHeaderCtrlEx(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
