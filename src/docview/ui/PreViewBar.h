#pragma once

// The green strip a document frame may show above its panes: a bold
// "Preview" label and two command buttons (format conversion, close). Its
// buttons send their commands through the router; one nobody handles is
// greyed.

#include <QWidget>

class CColorStatic;

namespace ui {
class CommandRouter;
}

class CPreViewBar : public QWidget {
    Q_OBJECT
public:
    explicit CPreViewBar(QWidget* parent = nullptr);

    // Makes the label and the buttons; returns 0.
    int Create();
    // The buttons send their commands through the router from now on.
    void BindCommands(ui::CommandRouter& router);
    CColorStatic* Label() const { return label_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CColorStatic* label_ = nullptr; // child of this bar
    bool bound_ = false;
};
