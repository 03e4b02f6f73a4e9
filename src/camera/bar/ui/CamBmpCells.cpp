#include "camera/bar/ui/CamBmpCells.h"

#include "controls/ui/MCamBmpCtrl.h"
#include "formats/ui/BitmapImage.h"

namespace {

std::vector<controls::ChipTableEntry> ChipTableOf(const CVeltranoKtTbl& table)
{
    std::vector<controls::ChipTableEntry> entries;
    for (const CVeltranoKttblParam& e : table)
        entries.push_back({e.IsCmpstType4(), e.IsCmpstType2(), e.MainChip});
    return entries;
}

} // namespace

CamBmpCell::CamBmpCell(bool ver124, const CVeltranoKtTbl& table)
    : control_(ver124 ? std::unique_ptr<MCamBmpCtrl>(std::make_unique<MCamBmpCtrlVer124>())
                      : std::make_unique<MCamBmpCtrl>())
{
    control_->SetModelTable(ChipTableOf(table));
}

CamBmpCell::~CamBmpCell() = default;

void CamBmpCell::SetChipSelection(const CChpSelParam& chips)
{
    controls::ChipSelection selection;
    selection.kind = chips.Kind;
    selection.areaBits = static_cast<int>(chips.Mask);
    selection.auxCode = chips.Reserved;
    selection.chips.assign(chips.Areas.begin(), chips.Areas.end());
    control_->SetChipSel(selection);
}

void CamBmpCell::UpdateCell(int16_t segment, const Bitmap* image, const std::string& label, int32_t flag)
{
    // The control scales a copy into its picture; the caller's bitmap is
    // only read.
    const QImage picture = image != nullptr ? BitmapImage(*image) : QImage();
    control_->DrawChip(segment, image != nullptr ? &picture : nullptr, QString::fromStdString(label),
                       flag != 0 ? 1 : 0);
}

std::unique_ptr<CameraCell> CamBmpCellFactory::Create(bool ver124, const CVeltranoKtTbl& table)
{
    return std::make_unique<CamBmpCell>(ver124, table);
}
