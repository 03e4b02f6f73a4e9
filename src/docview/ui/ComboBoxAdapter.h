#pragma once

// A QComboBox seen as the combo box the block lists fill.

#include "recfile/ComboBoxPort.h"

class QComboBox;

class ComboBoxAdapter : public ComboBoxPort {
public:
    // The combo is not owned; null makes every call do nothing.
    explicit ComboBoxAdapter(QComboBox* combo) : combo_(combo) {}

    void ResetContent() override;
    void AddString(const std::string& text) override;
    int GetCount() const override;
    std::string GetItemText(int index) const override;
    int GetCurSel() const override;
    void SetCurSel(int index) override;
    void Enable(bool enable) override;

private:
    QComboBox* combo_;
};
