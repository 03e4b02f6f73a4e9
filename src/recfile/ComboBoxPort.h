#pragma once

// A combo box as the block list fills it, without toolkit types: the widget
// layer adapts its combo boxes to this, tests use fakes.

#include <string>

class ComboBoxPort {
public:
    virtual ~ComboBoxPort() = default;
    virtual void ResetContent() = 0;
    virtual void AddString(const std::string& text) = 0;
    virtual int GetCount() const = 0;
    virtual std::string GetItemText(int index) const = 0;
    // -1 when nothing is selected.
    virtual int GetCurSel() const = 0;
    virtual void SetCurSel(int index) = 0;
    virtual void Enable(bool enable) = 0;
};

// Selects the first item equal to the text (the selection stays when none
// is); a combo with at most one item is disabled, one with more enabled.
// Nothing happens for a null combo.
void ComboSelectByText(ComboBoxPort* combo, const std::string& text);

// Leaves the single item "1" in the combo, selected and disabled.
void ComboSetSingleItem(ComboBoxPort* combo);
