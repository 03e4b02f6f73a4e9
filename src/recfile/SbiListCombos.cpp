// The block-selection combo boxes of the dialogs, filled from a block list.

#include "recfile/ComboBoxPort.h"
#include "recfile/SbiList.h"

#include "platform/win/Format.h"

#include <initializer_list>

void ComboSelectByText(ComboBoxPort* combo, const std::string& text)
{
    if (!combo)
        return;
    const int count = combo->GetCount();
    for (int i = 0; i < count; ++i) {
        if (combo->GetItemText(i) == text) {
            combo->SetCurSel(i);
            break;
        }
    }
    // Enabled again when it has a choice, so that a combo greyed for a
    // single-block recording comes back for the next multi-block one.
    combo->Enable(count > 1);
}

void ComboSetSingleItem(ComboBoxPort* combo)
{
    if (!combo)
        return;
    combo->ResetContent();
    combo->AddString("1");
    combo->SetCurSel(0);
    combo->Enable(false);
}

void SBILIST::FillBlockCombos(ComboBoxPort* blockCombo, ComboBoxPort* firstCombo, ComboBoxPort* lastCombo)
{
    if (blocks.empty())
        return;
    const std::initializer_list<ComboBoxPort*> combos = {blockCombo, firstCombo, lastCombo};
    if (mode != 2) {
        for (ComboBoxPort* combo : combos)
            ComboSetSingleItem(combo);
        return;
    }
    std::string remembered = "1";
    if (blockCombo && blockCombo->GetCurSel() >= 0)
        remembered = blockCombo->GetItemText(blockCombo->GetCurSel());
    for (ComboBoxPort* combo : combos) {
        if (combo)
            combo->ResetContent();
    }
    // Blocks show 1-based.
    for (const SbiBlock& b : blocks) {
        if (!b.IsValid())
            continue;
        const std::string text = win::FormatString("%d", b.number + 1);
        for (ComboBoxPort* combo : combos) {
            if (combo)
                combo->AddString(text);
        }
    }
    ComboSelectByText(blockCombo, remembered);
    if (firstBlock < 0)
        firstBlock = blocks.front().number;
    ComboSelectByText(firstCombo, win::FormatString("%d", firstBlock + 1));
    if (lastBlock < 0)
        lastBlock = blocks.back().number;
    ComboSelectByText(lastCombo, win::FormatString("%d", lastBlock + 1));
}
