#pragma once

// One update request for a command id: an update rule looks at the program's
// state and says whether the command's menu item or button is enabled,
// checked, what it reads, or whether it leaves its menu. The request records
// only what the rule said; whoever asked applies it to the item.

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

class CommandUpdate {
public:
    // fromMenu: the request is for an item of a menu about to show (only
    // then can a rule remove the item).
    explicit CommandUpdate(uint32_t id, bool fromMenu = false) : id_(id), fromMenu_(fromMenu) {}

    uint32_t Id() const { return id_; }
    bool FromMenu() const { return fromMenu_; }

    void Enable(bool on = true) { enabled_ = on; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int check = 1) { check_ = check; }
    // A check shown as a radio mark.
    void SetRadio(bool on = true) { radio_ = on; }
    // UTF-8; a tab separates the shortcut text shown at the right of a menu item.
    void SetText(std::string text) { text_ = std::move(text); }
    // Deletes the item from the menu being prepared; the deletion lasts as
    // long as that menu. Ignored for other requests (buttons stay).
    void Remove()
    {
        if (fromMenu_)
            removed_ = true;
    }

    // The rule leaves the decision to the targets after its own: the route
    // goes on asking (what this rule set so far stays unless a later rule
    // changes it).
    void ContinueRouting(bool on = true) { continueRouting_ = on; }
    bool ContinuesRouting() const { return continueRouting_; }

    // What the rule said; empty where it said nothing.
    std::optional<bool> Enabled() const { return enabled_; }
    std::optional<int> Check() const { return check_; }
    std::optional<bool> Radio() const { return radio_; }
    const std::optional<std::string>& Text() const { return text_; }
    bool Removed() const { return removed_; }

private:
    uint32_t id_;
    bool fromMenu_;
    std::optional<bool> enabled_;
    std::optional<int> check_;
    std::optional<bool> radio_;
    std::optional<std::string> text_;
    bool removed_ = false;
    bool continueRouting_ = false;
};

} // namespace ui
