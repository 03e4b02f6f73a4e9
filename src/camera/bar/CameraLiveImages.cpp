#include "camera/bar/CameraLiveImages.h"

#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/LiveImageBytes.h"
#include "formats/Dib.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <cstdlib>

namespace {

long DecimalOf(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

} // namespace

CameraLiveImages::CameraLiveImages(const CameraDocLists& lists, std::unique_ptr<CameraLiveImagesPort> port)
    : lists_(lists), port_(std::move(port))
{
}

int32_t CameraLiveImages::RefreshV5LiveImage(CSarnV5Doc& doc)
{
    if (!port_->LiveImagesOn())
        return 0;
    if (doc.GetFullResRequest() != 0) {
        const std::unique_ptr<Bitmap> frame = doc.FetchFullResFrame();
        if (!frame)
            return 0;
        doc.SetLiveBitmap(*frame);
        return 1;
    }
    const DibBitmapPtr dib = doc.FetchLiveData(true);
    if (!dib)
        return 0;
    const Bitmap image =
        CreateDibBitmap(dib->header, dib->colours.data(), dib->colours.size(), dib->bits.data(), dib->bits.size());
    if (image.isNull())
        return 0;
    doc.SetLiveBitmap(image);
    return 1;
}

bool CameraLiveImages::ShowLiveImagesInCells(CSarnV5Doc& doc)
{
    auto* base =
        dynamic_cast<CSarnV5Doc*>(lists_.FindDocByNameAllFamilies(TrimText(doc.GetDevType()), doc.GetCameraHead()));
    if (!doc.IsMultiHeadModel() || !doc.IsMultiImageLive())
        return false;
    camsdk::CStoreCamCtl* control = doc.Control();
    if (control == nullptr)
        return false;
    // A camera not registered under its own type and head still has its
    // own document's superimposed information.
    if (base == nullptr)
        base = &doc;
    const auto node = static_cast<int16_t>(doc.GetNodeNumber());
    std::vector<camsdk::CLiveData*> images;
    control->GetAllLiveData(node, images);
    bool shown = false;
    for (const camsdk::CLiveData* live : images) {
        if (live == nullptr)
            continue;
        const Bitmap bitmap = CreatePackedDibBitmap(live->GetImage(), PackedDibSize(live->GetImage()));
        if (bitmap.isNull())
            continue;
        const std::string model = TrimText(live->GetTypeText());
        const std::string head = win::FormatString("%d", static_cast<int>(live->GetNumber()));
        const int16_t segment = live->GetSegment();
        auto* target = dynamic_cast<CSarnV5Doc*>(
            lists_.FindDocByTextsAllFamilies(model, head, win::FormatString("%d", static_cast<int>(segment))));
        if (target != nullptr) {
            target->LiveInfo().SetNameText(live->GetNameText());
            target->SetLiveBitmap(bitmap);
            const std::string label = win::FormatString("%s [%d]", target->GetNickname().c_str(),
                                                        static_cast<int>(segment));
            const std::shared_ptr<const Bitmap> picture = target->GetBitmap();
            port_->UpdateCameraCell(model, head, segment, picture.get(), label);
            target->Views().UpdateAllViews();
            const auto targetNode = static_cast<int16_t>(target->GetNodeNumber());
            control->SignalEvent(targetNode, kLiveRedrawEvent, 0);
            control->SignalLiveRedraw(targetNode, static_cast<int16_t>(DecimalOf(live->GetKey1Text())),
                                      static_cast<int32_t>(DecimalOf(live->GetKey2Text())));
        } else {
            const std::shared_ptr<const Bitmap> composed = base->LiveInfo().ComposeInfoImage(bitmap);
            port_->UpdateCameraCell(model, head, segment, composed.get(), std::string());
        }
        shown = true;
    }
    control->ReleaseAllLiveData(node, images);
    return shown;
}
