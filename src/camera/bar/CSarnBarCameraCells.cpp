#include "camera/bar/CSarnBar.h"

void CSarnBar::AddCameraCell(const std::string& model, const std::string& head, const std::string& version,
                             const CChpSelParam& chips, const CVeltranoKtTbl& table)
{
    cells_.Add(model, head, version, chips, table);
}

CameraCell* CSarnBar::FindCameraCell(const std::string& model, const std::string& head) const
{
    return cells_.Find(model, head);
}

void CSarnBar::UpdateCameraCell(const std::string& model, const std::string& head, int16_t segment,
                                const Bitmap* image, const std::string& label, int32_t flag)
{
    cells_.Update(model, head, segment, image, label, flag);
}
