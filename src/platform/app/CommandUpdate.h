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
    // subMenu: the request stands for a whole submenu's entry in its parent
    // menu, asked with the id of the submenu's first command.
    explicit CommandUpdate(uint32_t id, bool fromMenu = false, bool subMenu = false)
        : id_(id), fromMenu_(fromMenu), subMenu_(subMenu)
    {
    }

    uint32_t Id() const { return id_; }
    bool FromMenu() const { return fromMenu_; }
    bool HasSubMenu() const { return subMenu_; }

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

    // Enables or greys the submenu's entry; only a request for a submenu
    // applies it, and only this (a rule for the commands leaves the entry).
    void EnablePopup(bool on)
    {
        if (subMenu_)
            popupEnabled_ = on;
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
    std::optional<bool> PopupEnabled() const { return popupEnabled_; }

private:
    uint32_t id_;
    bool fromMenu_;
    bool subMenu_;
    std::optional<bool> enabled_;
    std::optional<int> check_;
    std::optional<bool> radio_;
    std::optional<std::string> text_;
    bool removed_ = false;
    std::optional<bool> popupEnabled_;
    bool continueRouting_ = false;
};

} // namespace ui
