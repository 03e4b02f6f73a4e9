#pragma once

// The four-image layout bar (dialog bar 135): a selector per pane with its
// down and up buttons, "Synchronized Play" and "Independent Play" for two
// panes, the view tool buttons and the layout's tool buttons. The bar shows
// the controls of the panes in use; what a control does is the owner's
// (Hooks). Controls carry their ids as object names ("2503").

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QRadioButton;

class CCamCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSelectorIds[4] = {2503, 2504, 2505, 2506};
    static constexpr int kDownIds[4] = {2641, 2644, 2648, 2654};
    static constexpr int kUpIds[4] = {2642, 2645, 2651, 2656};
    static constexpr int kSynchronized = 2601;
    static constexpr int kIndependent = 1297;

    struct Hooks {
        // An item chosen in pane p's selector.
        std::function<void(int pane, int item)> selectorChosen;
        // Pane p's down (+1) or up (-1) button.
        std::function<void(int pane, int direction)> step;
        // A play-mode button clicked: 0 synchronized, 1 independent.
        std::function<void(int mode)> playModeChosen;
        // A tool button: its command id.
        std::function<void(uint32_t id)> command;
    };
    struct Item {
        std::string text;
        uint32_t background; // COLORREF
    };

    CCamCtrl(Hooks hooks, QWidget* parent = nullptr);

    QComboBox* GetPaneSelector(int pane) const;
    QAbstractButton* Button(int id) const;
    // The buttons the main frame's router runs and keeps enabled and checked
    // by the commands' update rules (the view tools and "Image Quality"); the
    // bar does not send their commands itself.
    static constexpr int kRouterButtonIds[4] = {1046, 1045, 32973, 2483};
    // The controls of n panes (0, 1, 2 or 4) shown, the others hidden.
    void ShowForPaneCount(int paneCount);
    int PaneCount() const { return paneCount_; }
    // Checks "Independent Play" for mode 1, else "Synchronized Play".
    void SetPlayMode(int mode);
    int PlayMode() const { return playMode_; }
    // The selectors of the first `panes` panes hold the items (each drawn on
    // its background), then "...Open Files" and "...Add Test"; each selects
    // its entry (-1: none). The selectors past `panes` are emptied.
    void FillSelectors(int panes, const std::vector<Item>& items, const std::array<int, 4>& selected);
    void ClearSelectors();

private:
    Hooks hooks_;
    std::array<QComboBox*, 4> selectors_{};
    std::array<QLabel*, 4> labels_{};
    std::array<QAbstractButton*, 4> down_{};
    std::array<QAbstractButton*, 4> up_{};
    QRadioButton* synchronized_ = nullptr;
    QRadioButton* independent_ = nullptr;
    int paneCount_ = 0;
    int playMode_ = 0;
    bool filling_ = false;
};
