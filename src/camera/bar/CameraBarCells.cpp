#include "camera/bar/CameraBarCells.h"

#include "camera/docs/CameraWordHelpers.h"
#include "camparam/SettingWords.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

std::string CameraBarCells::Key(const std::string& model, const std::string& head)
{
    return TrimText(TrimText(model) + "," + head);
}

void CameraBarCells::Add(const std::string& model, const std::string& head, const std::string& version,
                         const CChpSelParam& chips, const CVeltranoKtTbl& table)
{
    const std::string key = Key(model, head);
    auto found = CameraCells.find(key);
    if (found == CameraCells.end()) {
        if (!factory_)
            return;
        std::unique_ptr<CameraCell> cell = factory_->Create(CompareVersionText(version, "1.24") >= 0, table);
        if (!cell)
            return;
        found = CameraCells.emplace(key, std::move(cell)).first;
    }
    found->second->SetChipSelection(chips);
}

CameraCell* CameraBarCells::Find(const std::string& model, const std::string& head) const
{
    const auto found = CameraCells.find(Key(model, head));
    return found != CameraCells.end() ? found->second.get() : nullptr;
}

const CameraCellItem* CameraBarCells::FindItem(const std::string& model, const std::string& head) const
{
    const CameraCell* cell = Find(model, head);
    return cell != nullptr ? cell->CurrentItem() : nullptr;
}

void CameraBarCells::Update(const std::string& model, const std::string& head, int16_t segment, const Bitmap* image,
                            const std::string& label, int32_t flag)
{
    if (segment <= 0)
        return;
    CameraCell* cell = Find(model, head);
    if (cell == nullptr)
        return;
    std::string text = label;
    if (text.empty()) {
        std::string start = win::FormatString("%-4s", model.c_str()) + ZeroPadded4(head);
        for (const CameraCellItem& item : cell->Items()) {
            if (item.segment == segment) {
                start = item.text;
                break;
            }
        }
        text = win::FormatString("%s[%d]", start.c_str(), segment);
    }
    cell->UpdateCell(segment, image, text, flag);
}
