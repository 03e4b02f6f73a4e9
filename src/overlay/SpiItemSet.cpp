#include "overlay/SpiItemSet.h"

#include "foundation/CameraModelNames.h"
#include "foundation/DebugTrace.h"
#include "foundation/TextFormat.h"
#include "formats/Bitmap.h"
#include "overlay/SpiItemTemplates.h"
#include "overlay/SpiParam.h"
#include "platform/win/Format.h"

#include <QImage>

#include <algorithm>

namespace {

constexpr unsigned kSpiTrace = 17;

constexpr SpiEnable kValueOnly{false, true};
constexpr SpiEnable kShown{true, true};

// Show flags of the superimpose types 0..2, in row order (event mark, frame, ...).
constexpr SpiEnableTable kNoneTable{};
constexpr SpiEnableTable kFrameOnlyTable = {kValueOnly, kShown};
constexpr SpiEnableTable kAllTable = {kValueOnly, kShown, kShown, kShown, kShown, kShown,
                                      kShown,     kShown, kShown, kShown, kShown};

std::unique_ptr<SiRItem> MakeItem(const SiRItemTemplate& t, const SpiSettings& settings)
{
    switch (t.kind) {
    case SiRItemTemplate::kEventMark: return std::make_unique<RIElps>(settings, t.caption, t.value, t.layout);
    case SiRItemTemplate::kMessage: return std::make_unique<RIRMsg>(settings, t.caption, t.value, t.layout);
    case SiRItemTemplate::kText: break;
    }
    return std::make_unique<RIText>(settings, t.caption, t.value, t.layout);
}

// The picture's own pixels seen as an image, for drawing only.
QImage PictureImage(const Bitmap& bitmap)
{
    QImage::Format format = QImage::Format_Indexed8;
    if (bitmap.bitCount() == 24)
        format = QImage::Format_BGR888;
    else if (bitmap.bitCount() == 32)
        format = QImage::Format_RGB32;
    QImage image(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.stride(), format);
    if (format == QImage::Format_Indexed8) {
        QList<QRgb> table;
        for (uint32_t entry : bitmap.palette())
            table.append(0xFF000000u | entry);
        image.setColorTable(table);
    }
    return image;
}

} // namespace

SpiItemSet::SpiItemSet(std::shared_ptr<SpiSettings> settings)
    : settings_(settings ? std::move(settings) : std::make_shared<SpiSettings>())
{
    eventInfo_.recordedData = 1;
    CreateItems();
}

SpiItemSet::~SpiItemSet() = default;

void SpiItemSet::CreateItems()
{
    const auto& templates = SpiItemTemplates();
    size_t next = 0;
    for (auto& item : topRow_)
        item = MakeItem(templates[next++], *settings_);
    for (auto& item : bottomRow_)
        item = MakeItem(templates[next++], *settings_);
    const SiRItemTemplate& comment = templates[next];
    commentItem_ = std::make_unique<RIRMsg>(*settings_, comment.caption, comment.value, comment.layout);
}

RIElps& SpiItemSet::EventMarkItem() const
{
    return static_cast<RIElps&>(*topRow_[kTopEventMark]);
}

SiRItem& SpiItemSet::Item(SpiItem item) const
{
    auto index = static_cast<size_t>(item);
    if (index < kTopCount)
        return *topRow_[index];
    if (index < kTopCount + kBottomCount)
        return *bottomRow_[index - kTopCount];
    return *commentItem_;
}

void SpiItemSet::SetIdText(const std::string& text)
{
    topRow_[kTopId]->SetText(text);
}

void SpiItemSet::SetSceneText(const std::string& text)
{
    topRow_[kTopScene]->SetText(text);
}

void SpiItemSet::SetTriggerText(const std::string& text)
{
    topRow_[kTopTrigger]->SetText(text);
}

void SpiItemSet::SetTriggerTimeText(const std::string& text)
{
    topRow_[kTopTriggerTime]->SetText(text);
}

void SpiItemSet::SetFrameTexts(const std::string& caption, const std::string& value)
{
    topRow_[kTopFrame]->SetText2(caption);
    topRow_[kTopFrame]->SetText(value);
}

void SpiItemSet::SetNicknameText(const std::string& text)
{
    bottomRow_[kBottomNickname]->SetText(text);
}

void SpiItemSet::SetCidText(const std::string& text)
{
    bottomRow_[kBottomCid]->SetText(text);
}

void SpiItemSet::SetRecRateText(const std::string& text)
{
    bottomRow_[kBottomRecRate]->SetText(text);
}

void SpiItemSet::SetShutterText(const std::string& text)
{
    SiRItem& item = *bottomRow_[kBottomShutter];
    item.SetText2("Shutter");
    const int32_t n = CStringToLong(text);
    if (n >= 1000)
        item.SetText(win::FormatString("%dus", std::min<int32_t>(n, 99999)));
    else
        item.SetText(text);
}

void SpiItemSet::SetGateText(const std::string& text)
{
    SiRItem& item = *bottomRow_[kBottomShutter];
    item.SetText2("Gate");
    item.SetText(text);
}

void SpiItemSet::SetCameraTypeText(const std::string& modelCode)
{
    std::string name;
    GetCameraModelDisplayName(modelCode, name);
    // The lookup hands an unknown code back as it is.
    if (name == modelCode)
        name = "***";
    bottomRow_[kBottomCameraType]->SetText(name);
}

void SpiItemSet::SetCommentText(const std::string& text)
{
    commentItem_->SetMessage(text, *this);
}

void SpiItemSet::ApplyEnables(const SpiEnableTable& table)
{
    for (size_t i = 0; i < kTopCount; ++i)
        topRow_[i]->SetEnable(table[i].caption, table[i].value);
    for (size_t i = 0; i < kBottomCount; ++i)
        bottomRow_[i]->SetEnable(table[kTopCount + i].caption, table[kTopCount + i].value);
}

void SpiItemSet::ApplyPreset(unsigned type)
{
    switch (type) {
    case 0: ApplyEnables(kNoneTable); break;
    case 1: ApplyEnables(kFrameOnlyTable); break;
    case 2: ApplyEnables(kAllTable); break;
    case 3: ApplyEnables(settings_->customEnables); break;
    default: break;
    }
    commentItem_->SetSpiType(static_cast<int>(type), *this);
    Render();
}

void SpiItemSet::SetCustomPreset(const CSpiParam& param)
{
    auto flag = [&](int index) { return (param.GetItem(index) & 0xFF) != 0; };
    auto both = [&](int index) { return SpiEnable{flag(index), flag(index)}; };
    SpiEnableTable& table = settings_->customEnables;
    table[kTopEventMark] = SpiEnable{false, flag(CSpiParam::kFrame)};
    table[kTopFrame] = both(CSpiParam::kFrame);
    table[kTopTriggerTime] = both(CSpiParam::kTriggerTime);
    table[kTopTrigger] = both(CSpiParam::kTrigger);
    table[kTopScene] = both(CSpiParam::kScene);
    table[kTopId] = both(CSpiParam::kId);
    table[kTopCount + kBottomCameraType] = both(CSpiParam::kDevType);
    table[kTopCount + kBottomShutter] = both(CSpiParam::kShutter);
    table[kTopCount + kBottomRecRate] = both(CSpiParam::kRecRate);
    table[kTopCount + kBottomCid] = both(CSpiParam::kCid);
    // The custom font has no nickname caption: its layout names the value only.
    table[kTopCount + kBottomNickname] =
        SpiEnable{!settings_->useCustomFont && flag(CSpiParam::kNickname), flag(CSpiParam::kNickname)};
}

void SpiItemSet::SetCommentOptions(bool show, int position)
{
    commentPosition_ = position;
    commentItem_->SetEnable(false, show);
    commentItem_->messagePosition = position;
    commentItem_->SetSpiType(commentItem_->spiType, *this);
    Render();
}

void SpiItemSet::SetFontSizeType(int type)
{
    for (auto& item : topRow_)
        item->fontSizeType = static_cast<int16_t>(type);
    for (auto& item : bottomRow_)
        item->fontSizeType = static_cast<int16_t>(type);
    commentItem_->fontSizeType = static_cast<int16_t>(type);
    eventInfo_.sizeIndex = type;
}

void SpiItemSet::SetItemColors(SpiItem item, win::COLORREF captionText, win::COLORREF captionBack,
                               win::COLORREF valueText, win::COLORREF valueBack)
{
    Item(item).Init(captionText, captionBack, valueText, valueBack);
}

void SpiItemSet::ResetColors()
{
    const auto& templates = SpiItemTemplates();
    for (size_t i = 0; i < kSpiItemCount; ++i) {
        SiRItem& item = Item(static_cast<SpiItem>(i));
        for (size_t r = 0; r < item.layout.size(); ++r) {
            item.layout[r].textColor = templates[i].layout[r].textColor;
            item.layout[r].backColor = templates[i].layout[r].backColor;
        }
    }
}

void SpiItemSet::ShowEventMark(bool on)
{
    RIElps& mark = EventMarkItem();
    mark.SetEnable(on, on);
    mark.markOn = on ? 1 : 0;
}

void SpiItemSet::SetImageBitmap(std::shared_ptr<const Bitmap> bitmap)
{
    imageOverlayBitmap_ = std::move(bitmap);
}

void SpiItemSet::SetMarkerMonochrome(int on)
{
    eventInfo_.monochrome = on;
    eventInfo_.UpdateColors();
}

void SpiItemSet::ApplyCustomFontSpacing(const SiFont& font)
{
    const int16_t spacing = SpiCustomSpacing(font.height);
    for (size_t i = 0; i < kSpiItemCount; ++i)
        Item(static_cast<SpiItem>(i)).customSpacing = spacing;
}

void SpiItemSet::SetTarget(SpiPainter* dc, int width, int height)
{
    targetDC_ = dc;
    Relayout(width, height);
}

void SpiItemSet::Relayout(int width, int height)
{
    if (settings_->useCustomFont)
        LayoutCustom(width, height);
    else
        LayoutFixed(width, height);
}

void SpiItemSet::Emit()
{
    displayList_.Clear();
    DebugTrace(" ,string,x1,x2,y1,y2,w,h,cw,ch,Italic,nFontSel\n", kSpiTrace);
    // The comment goes first, so the rows paint over it.
    commentItem_->Emit(displayList_);
    for (auto& item : topRow_) {
        // The event markers show the event state; the event-mark item is not drawn.
        if (item->caption != "Event Mark")
            item->Emit(displayList_);
    }
    for (auto& item : bottomRow_)
        item->Emit(displayList_);
}

void SpiItemSet::Render()
{
    Emit();
    if (targetDC_ != nullptr)
        TakeDrawing().Draw(*targetDC_);
}

SpiDrawing SpiItemSet::Drawing(int width, int height)
{
    SetTarget(nullptr, width, height);
    Emit();
    return TakeDrawing();
}

SpiDrawing SpiItemSet::TakeDrawing() const
{
    SpiDrawing drawing;
    drawing.list_ = displayList_;
    drawing.customFont_ = settings_->customFont;
    drawing.eventInfo_ = eventInfo_;
    drawing.eventInfo_.SetImageSize(frameWidth_, frameHeight_);
    drawing.overlay_ = imageOverlayBitmap_;
    drawing.frameWidth_ = frameWidth_;
    drawing.frameHeight_ = frameHeight_;
    drawing.overlayOn_ = imageOverlayOn_;
    drawing.overlayPosition_ = imageOverlayPosition_;
    drawing.overlayMargin_ = imageOverlayMargin_;
    return drawing;
}

void SpiDrawing::Draw(SpiPainter& dc) const
{
    list_.Draw(&dc, customFont_);
    eventInfo_.Draw(&dc);
    const Bitmap* bitmap = overlay_.get();
    if (bitmap == nullptr || bitmap->isNull() || frameWidth_ == 0 || frameHeight_ == 0 || overlayOn_ == 0 ||
        bitmap->width() > frameWidth_ || bitmap->height() > frameHeight_)
        return;
    const int m = overlayMargin_;
    const int bw = bitmap->width();
    const int bh = bitmap->height();
    int x = 0;
    int y = 0;
    switch (overlayPosition_) {
    case 1: x = m; y = m; break;
    case 2: x = m; y = frameHeight_ - m - bh; break;
    case 3: x = frameWidth_ - m - bw; y = m; break;
    case 4: x = frameWidth_ - m - bw; y = frameHeight_ - m - bh; break;
    default: break;
    }
    dc.DrawImage(x, y, PictureImage(*bitmap));
}
