// The simulated control's live images of a multi-head camera: one record
// per head, labelled as the camera labels them, handed over together and
// handed back together.

#include "outside/camsim/SimStoreCamCtl.h"

namespace camsim {

void SimStoreCamCtl::SetHeadLiveImages(int16_t node, std::vector<HeadLiveImage> images)
{
    std::vector<std::unique_ptr<HeadRecord>>& records = headImages_[node];
    records.clear();
    for (HeadLiveImage& image : images) {
        auto held = std::make_unique<HeadRecord>();
        held->dib = std::move(image.dib);
        camsdk::CLiveData& record = held->record;
        record.SetTypeText(image.model);
        record.SetNumber(image.head);
        record.SetSegment(image.segment);
        record.SetNameText(image.name);
        record.SetKeyTexts(image.key1, image.key2);
        record.SetImage(held->dib.empty() ? nullptr : held->dib.data());
        records.push_back(std::move(held));
    }
}

void SimStoreCamCtl::GetAllLiveData(int16_t node, std::vector<camsdk::CLiveData*>& records)
{
    const auto found = headImages_.find(node);
    if (found == headImages_.end())
        return;
    for (const std::unique_ptr<HeadRecord>& held : found->second) {
        // A head without an image now has no record, as an empty buffer
        // gives none.
        records.push_back(held->record.GetImage() != nullptr ? &held->record : nullptr);
        if (records.back() != nullptr)
            ++headImagesHeld_;
    }
}

int32_t SimStoreCamCtl::ReleaseAllLiveData(int16_t /*node*/, std::vector<camsdk::CLiveData*>& records)
{
    for (const camsdk::CLiveData* record : records)
        if (record != nullptr)
            --headImagesHeld_;
    records.clear();
    return 0;
}

} // namespace camsim
