#pragma once

// Panes side by side or one above the other, as a child frame's views and
// graph pane are: it knows which pane holds the focus (the active pane), and
// the sizes the user chose by dragging a bar can be kept in an ini file and
// given back when the panes are made again.

#include <QList>
#include <QSplitter>

#include <optional>
#include <string>

namespace ui {

// "120,340": the pane sizes as an ini value, and back (nullopt for a value
// that is not a list of non-negative whole numbers).
std::string PaneSizesText(const QList<int>& sizes);
std::optional<QList<int>> ParsePaneSizes(const std::string& text);

class SplitterPanes : public QSplitter {
    Q_OBJECT
public:
    explicit SplitterPanes(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~SplitterPanes() override;

    // The index of the pane holding the focus; -1 before any pane had it.
    int ActivePane() const { return activePane_; }

    // Keeps the sizes under the ini key: the stored sizes are applied now
    // (when there are as many as panes) and every size the user chooses is
    // written there. The sizes are written only when mayStore says so (the
    // caller's rule), or always without it.
    void KeepSizes(std::string iniFile, std::string section, std::string key);
    void SetStoreRule(std::function<bool()> mayStore) { mayStore_ = std::move(mayStore); }

signals:
    void ActivePaneChanged(int index);
    // The user let go of a bar.
    void SizesChosen(const QList<int>& sizes);

protected:
    QSplitterHandle* createHandle() override;

private:
    void OnFocusChanged(QWidget* now);
    void OnHandleReleased();

    QMetaObject::Connection focusWatch_;
    int activePane_ = -1;
    std::string iniFile_, section_, key_;
    std::function<bool()> mayStore_;
};

} // namespace ui
