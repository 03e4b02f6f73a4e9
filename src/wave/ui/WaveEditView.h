#pragma once

// The "Comment" pane: the first data set's comment, handed back to the set
// when the pane loses the focus (the set tells the other documents that
// show it, and writes it when it is released).

#include <QPlainTextEdit>

#include <memory>

class CBNLightDoc;
class WaveDataSet;

namespace wave {

class WaveEditView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit WaveEditView(CBNLightDoc* doc, QWidget* parent = nullptr);
    void SetDataSet(const std::shared_ptr<WaveDataSet>& set);
    void RefreshComment();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    CBNLightDoc* doc_;
    std::weak_ptr<WaveDataSet> set_;
};

} // namespace wave
