// The icon that stands for a camera document in the lists and frames, and
// the live images the camera events deliver.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camparam/JCamType.h"
#include "formats/Dib.h"
#include "foundation/TextFormat.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <exception>

namespace {

constexpr win::UINT kSavedText = 587;

// The icons of one class of camera by the side that holds its lock: the
// first of a pair when the recording is saved.
struct LockIcons {
    int32_t notConnected;
    int32_t ruza[2];
    int32_t pc[2];
    int32_t both[2];
    int32_t other[2];
};
constexpr LockIcons kListedIcons{7, {15, 14}, {17, 16}, {19, 18}, {10, 3}};
constexpr LockIcons kN1W1Icons{21, {26, 25}, {24, 23}, {28, 27}, {22, 20}};
constexpr LockIcons kN2W2Icons{30, {35, 34}, {33, 32}, {37, 36}, {31, 29}};
constexpr LockIcons kG1R4Icons{39, {44, 43}, {42, 41}, {46, 45}, {40, 38}};

int32_t ByLock(const LockIcons& icons, bool connected, const std::string& lock, bool saved)
{
    if (!connected)
        return icons.notConnected;
    const int pick = saved ? 0 : 1;
    if (lock == "RUZA")
        return icons.ruza[pick];
    if (lock == "PC")
        return icons.pc[pick];
    if (lock == "BOTH")
        return icons.both[pick];
    return icons.other[pick];
}

// The kt-series icons 1, 5 and 8 (saved), and 11, 12 and 13 for a further
// head of a camera with several.
int32_t KtIcon(int32_t i, bool saved, bool furtherHead)
{
    if (saved)
        i = i == 1 ? 8 : i == 11 ? 13 : i;
    else
        i = i == 8 ? 1 : i == 13 ? 11 : i;
    i = i == 11 ? 1 : i == 12 ? 5 : i == 13 ? 8 : i;
    if (furtherHead)
        i = i == 1 ? 11 : i == 5 ? 12 : i == 8 ? 13 : i;
    return i;
}

} // namespace

int32_t CSarnBar::GetDocStateImageIndex(int32_t current, CDevCtlDoc& doc) const
{
    const bool saved = doc.Saving().stateText == LoadResString(kSavedText);
    const bool connected = doc.IsConnected();
    const CVeltranoKtTblCmpst& entry = doc.TableEntry();
    if (doc.IsBzSeries() || doc.IsPzSeries() || doc.IsLSeries()) {
        const std::string lock = doc.GetRemoteControlSource(0);
        if (doc.IsPzSeries() || doc.IsStandardKind())
            return ByLock(kListedIcons, connected, lock, saved);
        if (doc.IsN1W1Kind())
            return ByLock(kN1W1Icons, connected, lock, saved);
        if (doc.IsN2W2Kind())
            return ByLock(kN2W2Icons, connected, lock, saved);
        if (doc.IsG1R4Kind())
            return ByLock(kG1R4Icons, connected, lock, saved);
        return current;
    }
    if (entry.IsKt()) {
        bool furtherHead = false;
        if (!entry.GetField5Text().empty()) {
            CameraDocList heads;
            GetSiblingHeadDocs(doc, heads);
            furtherHead = heads.size() >= 2 && std::any_of(heads.begin(), heads.end(), [&](CDevCtlDoc* head) {
                              return head->TableEntry().Kind < entry.Kind;
                          });
        }
        return KtIcon(current, saved, furtherHead);
    }
    if (IsJCamTypeText(entry.DevType))
        return connected ? 3 : 7;
    return current;
}

// Every listed document's icon, or only doc's when it is listed.
void CSarnBar::UpdateDocStateIcons(CDevCtlDoc* doc)
{
    if (!host_->HasMainFrame())
        return;
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    for (CDevCtlDoc* listed : docs) {
        if (doc == nullptr || listed == doc)
            listed->SetStateImage(GetDocStateImageIndex(listed->GetStateImage(), *listed));
    }
}

// The V3 documents of the same camera as doc (other heads).
void CSarnBar::GetSiblingHeadDocs(const CDevCtlDoc& doc, CameraDocList& list) const
{
    const CVeltranoKtTblCmpst& entry = doc.TableEntry();
    if (entry.GetField5Text().empty())
        return;
    CameraDocList v3;
    docLists_.GetDocsOfKind18(v3);
    for (CDevCtlDoc* other : v3) {
        const CVeltranoKtTblCmpst& head = other->TableEntry();
        if (!head.GetField5Text().empty() && head.Nickname == entry.Nickname && head.DevType == entry.DevType &&
            head.Cid == entry.Cid)
            list.push_back(other);
    }
}

// A live image (a packed DIB, empty for none) for the node's document
// of the family, shown only when it is the active document; a failure
// on the way is logged.
void CSarnBar::ShowCameraImage(int32_t family, int32_t node, std::span<const uint8_t> image)
{
    try {
        CDevCtlDoc* doc = FindDocByFamily(family, node);
        if (doc == nullptr || host_->ActiveDocument() != doc)
            return;
        if (!image.empty()) {
            Bitmap bitmap = CreatePackedDibBitmap(image.data(), image.size());
            if (bitmap.isNull()) {
                win::OutputDebugString(win::FormatString(
                    "CSarnBar::ShowCameraImage: the live image of node %d could not be read\n", node));
            } else {
                doc->FreeBitmap();
                doc->SetBitmap(std::make_shared<const Bitmap>(std::move(bitmap)));
            }
        }
        doc->Views().UpdateAllViews(nullptr, 0);
    } catch (const std::exception& error) {
        win::OutputDebugString(
            win::FormatString("CSarnBar::ShowCameraImage: node %d of family %d: %s\n", node, family, error.what()));
    } catch (...) {
        win::OutputDebugString(win::FormatString("CSarnBar::ShowCameraImage: node %d of family %d failed\n", node, family));
    }
}
