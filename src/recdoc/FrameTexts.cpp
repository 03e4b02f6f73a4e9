#include "recdoc/FrameTexts.h"

#include "platform/win/Format.h"
#include "recfile/PropertyValueTexts.h"

#include <algorithm>

std::string TriggerModeItemText(int32_t mode, bool bza0, std::optional<int32_t> customPosition)
{
    static const char* const names[] = {"START", "CENTER", "END", "CUSTOM", "BURST", "LINEAR"};
    std::string text = mode >= 0 && mode < 6 ? names[mode] : "???";
    if (!bza0)
        return text;
    switch (mode) {
    case 0: return text + " 5%";
    case 1: return text + " 50%";
    case 2: return text + " 95%";
    case 3:
        if (customPosition)
            text += win::FormatString(" %3d%%", *customPosition / 5 * 5);
        return text;
    default: return text;
    }
}

std::string RateItemText(int32_t rate, int32_t estMode, bool frameTimeModel, bool conversion, bool capped)
{
    std::string text = win::FormatString("%ld", static_cast<long>(rate));
    if (conversion && capped)
        return text;
    switch (estMode) {
    case 1: return text + (frameTimeModel ? "EST1" : "EST");
    case 2: return text + "EST1";
    case 3: return text + "EST2";
    default: return text;
    }
}

static std::string ShutterValueText(const ShutterItemInput& in)
{
    if (in.conversion && in.capped)
        return in.cappedShutterText;
    if (in.frameSizeOk && in.value145 == "ON")
        return "!!!!!";
    if (in.value24 == -1)
        return in.exposureText;
    if (in.value24 != 0)
        return FormatMillisRate(in.value24);
    if (!in.estSyncOn)
        return "OPEN";
    const int64_t us = in.value69 == 1000000000 ? (static_cast<int64_t>(in.value68) + 500) / 1000 : in.value68;
    return win::FormatString("%ldus", static_cast<long>(us));
}

ShutterItem ShutterItemOf(const ShutterItemInput& in)
{
    if (in.value120 == 1)
        return {"Gate", in.gateText};
    return {{}, ShutterValueText(in)};
}

std::string CidItemText(const std::string& cameraType, const std::string& cid)
{
    return cameraType == "jcam" ? std::string() : cid;
}

std::string ModelItemText(const std::string& displayName) { return displayName.empty() ? "***" : displayName; }

static int CustomCounterLayout(int32_t unit, int32_t digits)
{
    const int32_t cap = unit == 2 || unit == 3 ? 6 : unit == 4 || unit == 5 ? 3 : 9;
    const int32_t d = std::clamp(digits, 0, cap);
    switch (unit) {
    case 1: return d == 0 ? 14 : d <= 8 ? 14 + 2 * d : 32;
    case 2: return d == 0 ? 33 : d <= 5 ? 33 + 2 * d : 45;
    case 3: return d == 0 ? 34 : d <= 5 ? 34 + 2 * d : 46;
    case 4: return d == 0 ? 47 : 47 + 2 * std::min(d, 3);
    case 5: return d == 0 ? 48 : 48 + 2 * std::min(d, 3);
    default: return d == 0 ? 13 : d <= 8 ? 13 + 2 * d : 31;
    }
}

int CounterValueLayout(const CounterLayoutInput& in)
{
    if (in.conversionFrameType == 4)
        return CustomCounterLayout(in.unit, in.digits);
    if (in.bza0 || in.frameType == 3)
        return in.time100ns ? 12 : 6;
    return in.time100ns ? 11 : 2;
}

static std::string RelativeCounterValue(const CounterInput& in)
{
    const bool t = in.layout.time100ns;
    std::string value;
    if (in.hasFileSet) {
        if (in.frameSizeOk || !in.estSyncOn) {
            if (in.converterRelTime)
                value = in.converterRelTime->FormatText(CounterValueLayout(in.layout));
            else if (in.frameTimeModel)
                value = "------.------";
        } else {
            value = "------.------";
        }
    }
    if (!value.empty())
        return value;
    const SBILIST& list = *in.list;
    const int32_t b = in.position.block;
    const int32_t f = in.position.frame;
    if (list.mode == 2)
        return list.BlockFrameTimeText(in.rate, static_cast<int16_t>(b), f).FormatText(t ? 11 : 2);
    if (list.IsBurstMode())
        return list.FrameTimeText(in.rate, f).FormatText(t ? 11 : 2);
    return RelTimeText(in.rate, f, in.layout.bza0 || in.layout.frameType == 3 ? 6 : 2);
}

static std::string AbsoluteCounterValue(const CounterInput& in)
{
    const int a = AbsoluteCounterLayout(in.layout.time100ns);
    // The application's time texts round to 100 ns (exponent 2) or to
    // microseconds (3).
    const int rounding = in.layout.time100ns ? 2 : 3;
    std::string value;
    if (in.hasFileSet) {
        if (in.frameSizeOk || !in.estSyncOn) {
            if (in.converterAbsTime)
                value = in.converterAbsTime->FormatShifted(a, rounding);
            else if (in.frameTimeModel)
                value = "--:--:--.------";
        } else {
            value = "--:--:--.------";
        }
    }
    if (!value.empty())
        return value;
    const SBILIST& list = *in.list;
    const int16_t b = static_cast<int16_t>(in.position.block);
    const int32_t f = in.position.frame;
    try {
        if (list.IsBurstMode()) {
            SbiBlock block;
            if (!list.FindBlock(b, block))
                return {};
            return AbsTimePlusFramesText(block.time, in.rate, static_cast<int64_t>(f) - block.first, a);
        }
        return list.FrameAbsTime(in.rate, b, f, a).FormatShifted(a, rounding);
    } catch (const AbsTime::Invalid_arg&) {
        return {};
    }
}

CounterItem CounterItemOf(const CounterInput& in)
{
    switch (in.layout.frameType) {
    case 0: return {"Frame", win::FormatString("%+09ld", static_cast<long>(in.position.frame))};
    case 1:
    case 3:
    case 4: return {"Time", RelativeCounterValue(in)};
    case 2: return {"Time", AbsoluteCounterValue(in)};
    default: return {};
    }
}

std::string TriggerTimeItemText(const CTrigTimeList& triggers, const SBILIST& list, int32_t rate, int16_t block,
                                int layout)
{
    std::string text = block >= 0 ? triggers.GetTimeText(static_cast<size_t>(block), layout) : std::string();
    if (text.empty())
        list.RefFrameTimeText(rate, block, text, layout);
    return text;
}

bool EventMarkSwitch(int32_t siType, bool customEventItem, bool display, bool displayEventMarks)
{
    const bool on = siType == 1 || siType == 2 || (siType == 3 && customEventItem);
    return on || (display && displayEventMarks);
}

FrameTextItems MakeFrameTextItems(const FrameTextValues& values)
{
    // Capped compares the recording rate before a conversion's rate
    // replaces it; without a cap every non-zero rate counts as capped.
    const bool capped = values.recordRate != values.rateCap;
    const int32_t rate = values.conversion ? values.effectiveRate : values.recordRate;
    ShutterItemInput shutter = values.shutter;
    shutter.conversion = values.conversion;
    shutter.capped = capped;
    FrameTextItems items;
    items.id = values.idText;
    items.scene = win::FormatString("%ld", static_cast<long>(values.scene));
    items.triggerMode = TriggerModeItemText(values.triggerMode, values.bza0, values.customTriggerPosition);
    items.name = values.name;
    items.cid = CidItemText(values.cameraType, values.cidText);
    items.rate = RateItemText(rate, values.estMode, values.frameTimeModel, values.conversion, capped);
    items.shutter = ShutterItemOf(shutter);
    items.model = ModelItemText(values.modelName);
    items.comment = values.comment;
    return items;
}
