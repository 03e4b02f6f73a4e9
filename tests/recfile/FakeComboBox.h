#pragma once

// A combo box of the dialogs' port that keeps its items, its selection and
// whether it is enabled.

#include "recfile/ComboBoxPort.h"

#include <string>
#include <vector>

namespace recfiletest {

class FakeCombo : public ComboBoxPort {
public:
    void ResetContent() override
    {
        items.clear();
        selection = -1;
    }
    void AddString(const std::string& text) override { items.push_back(text); }
    int GetCount() const override { return static_cast<int>(items.size()); }
    std::string GetItemText(int i) const override { return items.at(static_cast<size_t>(i)); }
    int GetCurSel() const override { return selection; }
    void SetCurSel(int i) override { selection = i; }
    void Enable(bool e) override { enabled = e; }

    // The selected item's text, "-" without a selection.
    std::string Selected() const { return selection < 0 ? "-" : items.at(static_cast<size_t>(selection)); }

    std::vector<std::string> items;
    int selection = -1;
    bool enabled = true;
};

} // namespace recfiletest
