// The superimposed information of a recording: the texts of each frame set
// into the document's item set and drawn on the shown and converted frames.

#include "recdoc/FrameTexts.h"
#include "recdoc/TvrsDoc.h"

#include "overlay/SpiPainter.h"
#include "recfile/ConverterGuard.h"
#include "recfile/TvrsConverter.h"
#include "camparam/TimeConversions.h"
#include "foundation/TextLists.h"
#include "platform/win/Format.h"

#include <QGuiApplication>

#include <cstring>
#include <mutex>
#include <sstream>

namespace {

std::mutex& SourceLock()
{
    static std::mutex lock;
    return lock;
}

std::function<TvrsSuperimposeSettings()>& Source()
{
    static std::function<TvrsSuperimposeSettings()> source;
    return source;
}

// A 24-bit copy of the image (blue, green, red) that the painter can draw
// on; from the pool when given, else fresh.
std::shared_ptr<Bitmap> DrawableCopy(const Bitmap& image, FramePool* pool)
{
    if (image.bitCount() != 8 && image.bitCount() != 24)
        return nullptr;
    // Every pixel is written below: the copy need not be cleared first.
    std::shared_ptr<Bitmap> copy = pool ? pool->AcquireOrAllocate(image.width(), image.height(), 24)
                                        : std::make_shared<Bitmap>(image.width(), image.height(), 24);
    if (!copy || copy->isNull())
        return nullptr;
    const std::vector<uint32_t>& palette = image.palette();
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t* src = image.row(y);
        uint8_t* dst = copy->row(y);
        if (image.bitCount() == 24) {
            std::memcpy(dst, src, static_cast<size_t>(3 * image.width()));
            continue;
        }
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t c = src[x] < palette.size() ? palette[src[x]] : 0x010101u * src[x];
            dst[3 * x] = static_cast<uint8_t>(c & 0xFF);
            dst[3 * x + 1] = static_cast<uint8_t>((c >> 8) & 0xFF);
            dst[3 * x + 2] = static_cast<uint8_t>((c >> 16) & 0xFF);
        }
    }
    return copy;
}

// The items' colours for pictures of bitsPerPixel.
void ApplySpiMonochrome(SpiItemSet& items, int bitsPerPixel)
{
    if (bitsPerPixel != 8) {
        items.ResetColors();
        items.SetMarkerMonochrome(0);
        return;
    }
    for (int i = 0; i <= static_cast<int>(SpiItem::Comment); ++i) {
        const auto item = static_cast<SpiItem>(i);
        if (item == SpiItem::EventMark)
            items.SetItemColors(item, 0x000000, 0x000000, 0x000000, 0xFFFFFF);
        else if (item == SpiItem::CameraType)
            items.SetItemColors(item, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF);
        else
            items.SetItemColors(item, 0xA0A0A0, 0x000000, 0xFFFFFF, 0x000000);
    }
    items.SetMarkerMonochrome(1);
}

} // namespace

void CTvrsDoc::SetSuperimposeSource(std::function<TvrsSuperimposeSettings()> source)
{
    std::lock_guard lock(SourceLock());
    Source() = std::move(source);
}

TvrsSuperimposeSettings CTvrsDoc::GetSuperimposeSettings() const
{
    // The application's settings change on the user-interface thread, so
    // only that thread reads them; the player and a conversion's workers
    // draw with the copy it last took.
    std::optional<TvrsSuperimposeSettings> fresh;
    if (OnOwnerThread()) {
        std::lock_guard lock(SourceLock());
        if (Source())
            fresh = Source()();
    }
    std::lock_guard lock(spiLock_);
    if (fresh)
        spiOwn_ = *fresh;
    return spiOwn_;
}

void CTvrsDoc::SetSuperimposeSettings(const TvrsSuperimposeSettings& settings)
{
    {
        std::lock_guard lock(spiLock_);
        spiOwn_ = settings;
    }
    SettingsChanged();
}

void CTvrsDoc::SetSiType(int type)
{
    TvrsSuperimposeSettings s = GetSuperimposeSettings();
    s.siType = type;
    SetSuperimposeSettings(s);
}

void CTvrsDoc::SetSiRecComment(int on)
{
    TvrsSuperimposeSettings s = GetSuperimposeSettings();
    s.siRecComment = on;
    SetSuperimposeSettings(s);
}

void CTvrsDoc::SetSiFrameType(int type)
{
    TvrsSuperimposeSettings s = GetSuperimposeSettings();
    s.siFrameType = type;
    SetSuperimposeSettings(s);
}

void CTvrsDoc::SetSpiParam(const CSpiParam& param)
{
    TvrsSuperimposeSettings s = GetSuperimposeSettings();
    s.custom = param;
    SetSuperimposeSettings(s);
}

void CTvrsDoc::SetSiFontSizeType(int type)
{
    CBNLightDoc::SetSiFontSizeType(type);
    const TvrsSuperimposeSettings s = GetSuperimposeSettings();
    std::lock_guard lock(spiLock_);
    spiFontSizeType_ = type;
    spiItems_.SetFontSizeType(s.siType == 3 && s.style.useCustomFont ? 4 : type);
}

std::unique_lock<std::recursive_mutex> CTvrsDoc::LockSpiItems(const SpiItemSet& items) const
{
    return &items == &spiItems_ ? std::unique_lock(spiLock_) : std::unique_lock<std::recursive_mutex>();
}

std::unique_ptr<SpiItemSet> CTvrsDoc::MakeSpiItems(int bitsPerPixel) const
{
    auto items = std::make_unique<SpiItemSet>();
    {
        std::lock_guard lock(spiLock_);
        items->SetFontSizeType(spiFontSizeType_);
    }
    ApplySpiMonochrome(*items, bitsPerPixel);
    return items;
}

TvrsReadLook CTvrsDoc::ReadLook(bool conversion) const
{
    TvrsReadLook look;
    look.superimpose = GetSuperimposeSettings();
    look.monochrome = IsMonochromeSource();
    look.conversion = conversion;
    if (conversion && !look.superimpose.DrawsAnything()) {
        const CutoutSettings cutout = GetCutoutSettings();
        look.raw = !cutout.cutoutOn && !cutout.flipTopBottom && !cutout.flipLeftRight && ShowsFrameAsRead();
    }
    std::lock_guard lock(spiLock_);
    look.itemBits = spiMonochromeBits_;
    return look;
}

void CTvrsDoc::SetupSpiImage(const TvrsSuperimposeSettings& s) { SetupSpiImage(s, spiItems_, IsMonochromeSource()); }

void CTvrsDoc::SetupSpiImage(const TvrsSuperimposeSettings& s, SpiItemSet& items, bool monochrome)
{
    const auto lock = LockSpiItems(items);
    items.SetImageOverlay(s.spiImgSet, s.spiImgPosition, s.spiImgMargin);
    items.SetImageBitmap(monochrome ? s.spiGreyImage : s.spiColorImage);
}

void CTvrsDoc::ApplySpiItemLabels(const SpiSettings& style, const std::string& layout)
{
    ApplySpiItemLabels(style, layout, spiItems_);
}

void CTvrsDoc::ApplySpiItemLabels(const SpiSettings& /*style*/, const std::string& layout, SpiItemSet& items)
{
    const auto lock = LockSpiItems(items);
    items.ParseLayout(layout);
}

void CTvrsDoc::ApplySpiItemStyle(const SpiSettings& style) { ApplySpiItemStyle(style, spiItems_); }

void CTvrsDoc::ApplySpiItemStyle(const SpiSettings& style, SpiItemSet& items)
{
    const auto lock = LockSpiItems(items);
    // The custom table is the item set's own, filled from the chosen items.
    SpiSettings& own = items.Settings();
    own.useCustomFont = style.useCustomFont;
    own.customFont = style.customFont;
    own.fontColor = style.fontColor;
    own.alignLeft = style.alignLeft;
    own.alignDistributed = style.alignDistributed;
}

bool CTvrsDoc::ApplySpiItemStyleTexts(const SpiSettings& style, const std::string& layout,
                                      const std::string& layoutList)
{
    return ApplySpiItemStyleTexts(style, layout, layoutList, spiItems_);
}

bool CTvrsDoc::ApplySpiItemStyleTexts(const SpiSettings& style, const std::string& /*layout*/,
                                      const std::string& /*layoutList*/, SpiItemSet& items)
{
    const auto lock = LockSpiItems(items);
    items.ApplyCustomFontMetrics(style.customFont);
    items.ApplyCustomFontSpacing(style.customFont);
    return true;
}

void CTvrsDoc::SetSpiMonochrome(int bitsPerPixel)
{
    std::lock_guard lock(spiLock_);
    spiMonochromeBits_ = bitsPerPixel;
    ApplySpiMonochrome(spiItems_, bitsPerPixel);
}

bool CTvrsDoc::IsMonochromeSource() const
{
    if (GetSourceBitDepth() == 8)
        return true;
    // An open (a T=0 change's too) writes the colour type under this lock,
    // while the readers of a run may ask.
    std::lock_guard lock(converterLock_);
    return GetColorTypeText() == "BW";
}

bool CTvrsDoc::UpdateSpiShutterItem(const BlockFrame& position) { return UpdateSpiShutterItem(position, spiItems_); }

bool CTvrsDoc::UpdateSpiShutterItem(const BlockFrame& position, SpiItemSet& items)
{
    CameraFamily family;
    {
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            return false;
        family = family_;
    }
    if (family.bza0) {
        // Cameras with three times per frame: the exposure runs from the
        // first time to the third.
        const std::string times = GetExposureTimesText();
        if (times.empty() || times == "OFF")
            return true;
        RelTime duration;
        if (!GetExposureDuration(position.block, position.frame, duration))
            return false;
        const auto lock = LockSpiItems(items);
        items.SetShutterText(win::FormatString("%dus", static_cast<int>(duration.ToSeconds() * 1000000.0)));
        return true;
    }
    std::string perFrame, mode;
    {
        std::lock_guard lock(converterLock_);
        if (!GuardConverterCall(ConverterCatch::E5, "UpdateSpiShutterItem", [&] {
                perFrame = fileSet_.GetText145();
                mode = fileSet_.GetText144();
            }))
            return false;
    }
    // The frame time is the shutter only where the file keeps one per frame,
    // in the standard mode (or, for the frame-time models, with a frame size
    // they can time).
    bool allowed = false;
    if (family.FrameTimeModel()) {
        allowed = perFrame == "ON" && IsModelFrameSizeOk();
    } else {
        if (perFrame.empty())
            return false;
        allowed = perFrame == "ON" && mode == "STANDARD";
    }
    if (!allowed)
        return false;
    std::string text;
    int32_t n = 0, d = 0;
    if (!GetFrameTimeText(position.block, position.frame, text, n, d) || n <= 0 || d == 0)
        return false;
    const auto lock = LockSpiItems(items);
    if (d == 1000000000)
        items.SetShutterText(win::FormatString("%0.1fus", FrameRateToPeriodNs(n, d) / 1000.0));
    else
        items.SetShutterText(win::FormatString("%ldus", static_cast<long>(FrameRateToPeriodUs(n, d))));
    return true;
}

void CTvrsDoc::UpdateSpiEventMarks(const BlockFrame& position, bool onMark, bool showIndicator)
{
    UpdateSpiEventMarks(GetSuperimposeSettings(), position, onMark, showIndicator, spiItems_);
}

void CTvrsDoc::UpdateSpiEventMarks(const TvrsSuperimposeSettings& s, const BlockFrame& position, bool onMark,
                                   bool showIndicator, SpiItemSet& items)
{
    int16_t flags = 0;
    bool frameTimeModel = false;
    {
        std::lock_guard lock(converterLock_);
        frameTimeModel = family_.FrameTimeModel();
        if (filesOpen_) {
            const int32_t inFile = position.frame - readBlocks_.GetBlockFrameOffset(position.block);
            if (!GuardConverterCall(ConverterCatch::E5, "QueryFrame169",
                                    [&] { fileSet_.QueryFrame169(position.block, inFile, &flags); }))
                flags = 0;
        }
    }
    const bool irig = s.irigLockEvent2;
    const bool debug = s.eventDebug;
    const char* mark = (flags & 3) == 3 ? "0" : (flags & 1) ? "1" : (flags & 2) ? "2" : "0";
    // The round indicator: a marked frame, or a frame the camera stamped
    // with a time it could measure.
    const bool stamped = frameTimeModel && (flags & 0x40) != 0 && IsModelFrameSizeOk();
    const auto lock = LockSpiItems(items);
    SpiEventInfo& info = items.EventInfo();
    info.SetEventMark(irig, mark);
    info.SetSignal4(irig && debug, (flags & 4) ? "1" : "0");
    info.SetSignal3(irig && debug, (flags & 8) ? "1" : "0");
    info.SetSignal2(irig && debug, (flags & 16) ? "1" : "0");
    info.SetSignal1(irig, (flags & 32) ? "1" : "0");
    info.indicator.enabled = showIndicator ? 1 : 0;
    info.indicator.value = onMark || stamped ? "1" : "0";
    info.recordedData = 1;
    info.UpdateColors();
}

std::shared_ptr<const CTrigTimeList> CTvrsDoc::ParseTextTriggers(int32_t timeFormat, uint64_t openCount)
{
    auto parsed = std::make_shared<CTrigTimeList>();
    parsed->Parse(GetTrigTimeListText(), timeFormat);
    // A list that did not parse keeps the format it was asked for, so that
    // it is not parsed again for every frame.
    parsed->timeFormat = timeFormat;
    std::lock_guard lock(converterLock_);
    if (openCount == openCount_)
        textTriggers_ = parsed;
    return parsed;
}

bool CTvrsDoc::SetCounterTexts(const CounterContext& context, const BlockFrame& position, const SBILIST& list,
                               int32_t rate, bool onMark, SpiItemSet& items)
{
    const TvrsSuperimposeSettings& s = context.settings;
    const CameraFamily& family = context.family;
    const bool filesOpen = context.filesOpen;
    const bool est = IsEstSyncOn(GetEstMode());
    const bool sizeOk = IsModelFrameSizeOk();

    CounterInput counter;
    counter.layout = {s.time100ns, family.bza0, s.siFrameType, s.conversionFrameType, s.ftimeUnit, s.ftimeDigits};
    counter.position = position;
    counter.rate = rate;
    counter.list = &list;
    counter.hasFileSet = filesOpen;
    counter.frameSizeOk = sizeOk;
    counter.estSyncOn = est;
    counter.frameTimeModel = family.FrameTimeModel();
    if (filesOpen && (sizeOk || !est)) {
        const int16_t block = list.IsBurstMode() ? 0 : position.block;
        if (s.siFrameType == 2) {
            AbsTime first, second, third;
            if (GetFrameTimes(position.block, position.frame, first, second, third, AbsoluteCounterLayout(s.time100ns)))
                counter.converterAbsTime = second;
        } else if (s.siFrameType != 0) {
            RelTime rel;
            if (GetRelativeTimeText(block, position.frame, rate, block, 0, rel, s.relativeFromTrigger,
                                    RelativeTriggerLayout(s.time100ns)))
                counter.converterRelTime = rel;
        }
    }
    const CounterItem item = CounterItemOf(counter);
    {
        const auto lock = LockSpiItems(items);
        items.SetFrameTexts(item.label, item.value);
    }
    UpdateSpiEventMarks(s, position, onMark, context.showIndicator, items);
    return true;
}

void CTvrsDoc::PrepareFrameTexts(const BlockFrame& position, int conversion, int skipRest)
{
    PrepareFrameTexts(GetSuperimposeSettings(), position, conversion, skipRest, spiItems_);
}

void CTvrsDoc::PrepareFrameTexts(const TvrsSuperimposeSettings& s, const BlockFrame& position, int conversion,
                                 int skipRest, SpiItemSet& items)
{
    // The reads' block list, shared, not copied: this runs on the player
    // thread and on a conversion's workers too.
    std::shared_ptr<const SBILIST> blocks;
    std::shared_ptr<const CTrigTimeList> triggers;
    uint64_t openCount = 0;
    // What an open (also the one a T=0 change makes) writes is read under
    // the same lock.
    CameraFamily family;
    bool filesOpen = false;
    std::string title;
    {
        std::lock_guard lock(converterLock_);
        blocks = textBlocks_;
        openCount = openCount_;
        family = family_;
        filesOpen = filesOpen_;
        title = GetFileTitle();
        if (textTriggers_ && textTriggers_->timeFormat == blocks->timeFormat)
            triggers = textTriggers_;
    }
    const SBILIST& list = *blocks;
    const int32_t rate = GetRecordRate();
    // The published marks: the working set may be rebuilt meanwhile.
    const std::shared_ptr<const FrameMarkSet> marks = FrameMarkSnapshot();
    const bool eventMarks =
        EventMarkSwitch(s.siType, s.custom.GetItem(CSpiParam::kFrame) != 0, conversion == 0, s.displayEventMarks);
    SetCounterTexts({s, family, filesOpen, eventMarks}, position, list, rate, marks->Contains(position), items);
    if (skipRest != 0)
        return;

    if (!triggers)
        triggers = ParseTextTriggers(list.timeFormat, openCount);
    const std::string triggerTime =
        TriggerTimeItemText(*triggers, list, rate, position.block, AbsoluteCounterLayout(s.time100ns));

    FrameTextValues values;
    values.conversion = conversion != 0;
    values.recordRate = rate;
    values.effectiveRate = GetEffectiveRecordRate();
    values.rateCap = rateCap_;
    values.estMode = GetEstMode();
    values.bza0 = family.bza0;
    values.frameTimeModel = family.FrameTimeModel();
    values.name = title;
    values.modelName = GetCameraName();
    {
        std::lock_guard lock(converterLock_);
        if (filesOpen_) {
            GuardConverterCall(ConverterCatch::E5, "PrepareFrameTexts", [&] {
                if (CTvrsConverter* c = fileSet_.GetCurrentConverter()) {
                    values.idText = c->GetText3();
                    values.cidText = c->GetText5();
                    values.cameraType = c->GetCameraTypeText();
                    values.comment = c->GetText15();
                }
                values.scene = fileSet_.GetValue14();
                values.triggerMode = fileSet_.GetRecMode();
                values.shutter.value145 = fileSet_.GetText145();
                values.shutter.value24 = fileSet_.GetValue24();
                values.shutter.value68 = fileSet_.GetValue68();
                values.shutter.value69 = fileSet_.GetValue69();
                values.shutter.value120 = fileSet_.GetValue120();
            });
        }
    }
    int percent = 0;
    if (values.triggerMode == 3 && GetTrigPositionPercent(percent))
        values.customTriggerPosition = percent;
    values.shutter.frameSizeOk = IsModelFrameSizeOk();
    values.shutter.estSyncOn = IsEstSyncOn(GetEstMode());
    values.shutter.exposureText = GetExposureText();
    values.shutter.cappedShutterText = GetShutterText();
    if (values.shutter.value120 == 1)
        values.shutter.gateText = GetIIGateText();
    const FrameTextItems texts = MakeFrameTextItems(values);

    const auto lock = LockSpiItems(items);
    items.SetIdText(texts.id);
    items.SetSceneText(texts.scene);
    items.SetTriggerText(texts.triggerMode);
    items.SetTriggerTimeText(triggerTime);
    items.SetNicknameText(texts.name);
    items.SetCidText(texts.cid);
    items.SetRecRateText(texts.rate);
    if (texts.shutter.caption == "Gate") {
        items.SetGateText(texts.shutter.text);
    } else {
        items.SetShutterText(texts.shutter.text);
        UpdateSpiShutterItem(position, items);
    }
    items.SetCameraTypeText(values.cameraType);
    items.SetCommentText(texts.comment);
    items.ShowEventMark(eventMarks);
}

void CTvrsDoc::DrawSpiItems(int type, int width, int height, const TvrsSuperimposeSettings& s, SpiItemSet& items)
{
    const int preset = type >= 1 && type <= 3 ? type : 0;
    if (preset == 3)
        ApplyAppSpiParam(s, items);
    items.SetFrameSize(width, height);
    items.SetTarget(nullptr, width, height);
    items.SetCommentOptions(s.siRecComment != 0, s.commentPosition);
    items.ApplyPreset(static_cast<unsigned>(preset));
}

std::shared_ptr<const Bitmap> CTvrsDoc::DrawSuperimpose(const std::shared_ptr<const Bitmap>& image,
                                                       const BlockFrame& position, bool conversion)
{
    if (!image || image->isNull() || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return image;
    return DrawSuperimpose(image, position, conversion, ReadLook(false));
}

std::shared_ptr<const Bitmap> CTvrsDoc::DrawSuperimpose(const std::shared_ptr<const Bitmap>& image,
                                                       const BlockFrame& position, bool conversion,
                                                       const TvrsReadLook& look, FramePool* pool,
                                                       SpiItemSet* own, const std::shared_ptr<Bitmap>& writable)
{
    const TvrsSuperimposeSettings& s = look.superimpose;
    // Texts are measured and drawn with the platform's fonts, which a
    // program without a GUI application does not have.
    if (!image || image->isNull() || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return image;
    const bool needed = s.DrawsAnything();
    SpiItemSet& items = own ? *own : spiItems_;
    SpiDrawing drawing;
    {
        const auto lock = LockSpiItems(items);
        PrepareFrameTexts(s, position, conversion ? 1 : 0, 0, items);
        SetupSpiImage(s, items, look.monochrome);
        // The style holds for every type: the standard layouts read the
        // custom-font switch as well.
        ApplySpiItemStyle(s.style, items);
        const bool customFont = s.siType == 3 && s.style.useCustomFont;
        if (!own)
            items.SetFontSizeType(customFont ? 4 : spiFontSizeType_);
        else if (customFont)
            items.SetFontSizeType(4); // a set of its own keeps the size type it was made with otherwise
        if (s.siType == 3) {
            // Measured after the frame's texts are in, so the rows follow them.
            ApplySpiItemLabels(s.style, s.siLayout, items);
            ApplySpiItemStyleTexts(s.style, s.siLayout, s.siLayoutList, items);
        }
        // The layout follows the image even when nothing is drawn.
        DrawSpiItems(s.siType, image->width(), image->height(), s, items);
        if (!needed)
            return image;
        drawing = items.Drawing(image->width(), image->height());
    }
    // The copy and the painting, the most of the work, run outside the
    // lock: a conversion's workers draw their frames side by side.
    std::shared_ptr<Bitmap> copy =
        writable && writable == image && image->bitCount() == 24 ? writable : DrawableCopy(*image, pool);
    if (!copy)
        return image;
    QImage target(copy->bits(), copy->width(), copy->height(), copy->stride(), QImage::Format_BGR888);
    {
        SpiPainter dc(target);
        drawing.Draw(dc);
    }
    return copy;
}

std::string CTvrsDoc::SpiCounterText() const
{
    std::lock_guard lock(spiLock_);
    return spiItems_.TopItem(SpiItemSet::kTopFrame).value;
}

std::string CTvrsDoc::SpiEventMarkText() const
{
    std::lock_guard lock(spiLock_);
    return const_cast<SpiItemSet&>(spiItems_).EventInfo().eventMark.value;
}

std::string CTvrsDoc::SpiShutterText() const
{
    std::lock_guard lock(spiLock_);
    return spiItems_.BottomItem(SpiItemSet::kBottomShutter).value;
}
