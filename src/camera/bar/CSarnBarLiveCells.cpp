// The heads' live images of a multi-head camera: each image goes to the
// document of its model, head and segment, or, without one, straight into
// the camera's cell with the camera's superimposed information.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/LiveImageBytes.h"
#include "formats/Dib.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <cstdlib>

namespace {

// The completion a live redraw of a node waits for.
constexpr int32_t kLiveRedrawEvent = 1900;

long DecimalOf(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

} // namespace

bool CSarnBar::ShowLiveImagesInCells(CSarnV5Doc& doc)
{
    auto* base = dynamic_cast<CSarnV5Doc*>(docLists_.FindDocByNameAllFamilies(TrimText(doc.GetDevType()), doc.GetCameraHead()));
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
            docLists_.FindDocByTextsAllFamilies(model, head, win::FormatString("%d", static_cast<int>(segment))));
        if (target != nullptr) {
            target->SetLiveNameText(live->GetNameText());
            target->SetLiveBitmap(bitmap);
            const std::string label = win::FormatString("%s [%d]", target->GetNickname().c_str(),
                                                        static_cast<int>(segment));
            const std::shared_ptr<const Bitmap> picture = target->GetBitmap();
            UpdateCameraCell(model, head, segment, picture.get(), label, 0);
            target->Views().UpdateAllViews();
            const auto targetNode = static_cast<int16_t>(target->GetNodeNumber());
            control->SignalEvent(targetNode, kLiveRedrawEvent, 0);
            control->SignalLiveRedraw(targetNode, static_cast<int16_t>(DecimalOf(live->GetKey1Text())),
                                      static_cast<int32_t>(DecimalOf(live->GetKey2Text())));
        } else {
            const std::shared_ptr<const Bitmap> composed = base->ComposeLiveInfoImage(bitmap);
            UpdateCameraCell(model, head, segment, composed.get(), std::string(), 0);
        }
        shown = true;
    }
    control->ReleaseAllLiveData(node, images);
    return shown;
}
