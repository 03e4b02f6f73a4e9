#include "wave/GraphConfigModel.h"

#include "common/RelTime.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "wave/WaveBlock.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace wave {

namespace {

bool ByKey(const GVChannelItem* a, const GVChannelItem* b) { return a->Key() < b->Key(); }

void InsertByKey(std::vector<GVChannelItem*>& list, GVChannelItem* item)
{
    list.insert(std::upper_bound(list.begin(), list.end(), item, ByKey), item);
}

void Remove(std::vector<GVChannelItem*>& list, const GVChannelItem* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// NaN is never the same scale, so a NaN typed in always takes effect.
bool SameScale(const YScale& a, const YScale& b)
{
    return a.mode == b.mode && a.minimum == b.minimum && a.maximum == b.maximum;
}

} // namespace

std::string FieldText(const char* field, size_t width)
{
    return std::string(field, strnlen(field, width));
}

void PutField(char* field, size_t width, const std::string& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

GraphConfigModel::GraphConfigModel(std::vector<const WaveChannel*> blocks, const WaveChannelInfo& config,
                                   GraphDefaults defaults)
    : blocks_(std::move(blocks)), frame_(config.frame), defaults_(std::move(defaults))
{
    for (const SubGraphAxis& entry : config.Axes()) {
        auto axis = std::make_unique<GVAxisItem>();
        axis->scale = {entry.scaleMode, entry.yMin, entry.yMax};
        axis->name = FieldText(entry.name, kAxisNameBytes);
        axes_.push_back(std::move(axis));
    }
    // Lines naming an axis the record does not hold get one of their own,
    // after the stored ones.
    std::map<int, std::unique_ptr<GVAxisItem>> extra;
    for (size_t d = 0; d < blocks_.size() && !loadFailed_; ++d) {
        const uint32_t channels = blocks_[d] ? blocks_[d]->GetChannelCount() : 0;
        for (uint32_t c = 0; c < channels; ++c) {
            const GraphChannelLine* line = config.FindLine(static_cast<int>(d), static_cast<int>(c));
            if (!line) {
                loadFailed_ = true;
                break;
            }
            GVChannelItem* item = Make({static_cast<uint8_t>(d), static_cast<uint8_t>(c), line->lineType, line->on,
                                        line->color, line->linear});
            if (!line->on) {
                InsertByKey(hidden_, item);
                continue;
            }
            if (line->axis < axes_.size()) {
                InsertByKey(axes_[line->axis]->channels, item);
                continue;
            }
            std::unique_ptr<GVAxisItem>& axis = extra[line->axis];
            if (!axis) {
                axis = std::make_unique<GVAxisItem>();
                axis->name = blocks_[d]->Unit(c);
            }
            InsertByKey(axis->channels, item);
        }
    }
    for (auto& [index, axis] : extra)
        axes_.push_back(std::move(axis));
    if (loadFailed_) {
        axes_.clear();
        hidden_.clear();
        items_.clear();
    }
}

GVChannelItem* GraphConfigModel::Make(const GVChannelItem& item)
{
    items_.push_back(std::make_unique<GVChannelItem>(item));
    return items_.back().get();
}

int GraphConfigModel::AxisOf(const GVChannelItem* item) const
{
    for (size_t i = 0; i < axes_.size(); ++i) {
        const auto& list = axes_[i]->channels;
        if (std::find(list.begin(), list.end(), item) != list.end())
            return static_cast<int>(i);
    }
    return -1;
}

std::string GraphConfigModel::DeviceName(const GVChannelItem& item) const
{
    return item.device < blocks_.size() && blocks_[item.device] ? blocks_[item.device]->DeviceName() : std::string();
}

std::string GraphConfigModel::ChannelName(const GVChannelItem& item) const
{
    const WaveChannel* block = item.device < blocks_.size() ? blocks_[item.device] : nullptr;
    return block && item.channel < block->GetChannelCount() ? block->ChannelName(item.channel) : std::string();
}

int GraphConfigModel::ChannelNumber(const GVChannelItem& item) const
{
    const WaveChannel* block = item.device < blocks_.size() ? blocks_[item.device] : nullptr;
    return block && item.channel < block->GetChannelCount() ? static_cast<int>(block->ChannelNumber(item.channel))
                                                            : item.channel;
}

bool GraphConfigModel::FindUnit(const GVChannelItem& item, std::string& unit) const
{
    const WaveChannel* block = item.device < blocks_.size() ? blocks_[item.device] : nullptr;
    if (!block || item.channel >= block->GetChannelCount())
        return false;
    unit = block->Unit(item.channel);
    return true;
}

std::string GraphConfigModel::TreeLabel(const GVChannelItem& item) const
{
    std::string label = win::FormatString(win::LoadStringText(IDS_CHANNEL_LABEL).c_str(), ChannelNumber(item),
                                          ChannelName(item).c_str());
    return HasSeveralBuffers() ? DeviceName(item) + " " + label : label;
}

void GraphConfigModel::Hide(GVChannelItem* item)
{
    item->shown = 0;
    InsertByKey(hidden_, item);
}

void GraphConfigModel::ShowOnAxis(GVChannelItem* item, int axis)
{
    if (axis < 0 || axis >= AxisCount() || std::find(hidden_.begin(), hidden_.end(), item) == hidden_.end())
        return;
    Remove(hidden_, item);
    item->shown = 1;
    InsertByKey(axes_[axis]->channels, item);
    modified_ = true;
}

void GraphConfigModel::HideChannel(GVChannelItem* item)
{
    const int axis = AxisOf(item);
    if (axis < 0)
        return;
    Remove(axes_[axis]->channels, item);
    Hide(item);
    modified_ = true;
}

void GraphConfigModel::HideAxisChannels(int axis)
{
    if (axis < 0 || axis >= AxisCount())
        return;
    std::vector<GVChannelItem*>& list = axes_[axis]->channels;
    while (!list.empty()) {
        Hide(list.back());
        list.pop_back();
    }
    modified_ = true;
}

std::string GraphConfigModel::DefaultAxisName() const
{
    return defaults_.axisName.empty() ? win::LoadStringText(IDS_VOLTAGE_AXIS) : defaults_.axisName;
}

YScale GraphConfigModel::TakenScale(int selected) const
{
    return selected >= 0 && selected < AxisCount() ? axes_[selected]->scale : defaults_.scale;
}

Refusal GraphConfigModel::AddAxis(int selected)
{
    if (AxisCount() >= kMaxAxes)
        return {IDS_AXIS_LIMIT_ADD, kMaxAxes};
    auto axis = std::make_unique<GVAxisItem>();
    axis->name = DefaultAxisName();
    axis->scale = TakenScale(selected);
    if (selected >= 0 && selected < AxisCount())
        axis->name = axes_[selected]->name;
    axes_.push_back(std::move(axis));
    return {};
}

void GraphConfigModel::DeleteAxis(int axis)
{
    if (axis < 0 || axis >= AxisCount())
        return;
    std::unique_ptr<GVAxisItem> gone = std::move(axes_[axis]);
    axes_.erase(axes_.begin() + axis);
    for (GVChannelItem* item : gone->channels)
        Hide(item);
    if (!gone->channels.empty())
        modified_ = true;
}

Refusal GraphConfigModel::RenameAxis(int axis, const std::string& name)
{
    if (name.empty())
        return {IDS_AXIS_NAME_BLANK, 0};
    if (name.size() > kAxisNameBytes)
        return {IDS_AXIS_NAME_TOO_LONG, static_cast<int>(kAxisNameBytes)};
    if (axis < 0 || axis >= AxisCount())
        return {};
    GVAxisItem& item = *axes_[axis];
    if (item.name != name && !item.channels.empty())
        modified_ = true;
    item.name = name;
    defaults_.axisName = name;
    return {};
}

bool GraphConfigModel::SetScale(int axis, const YScale& scale)
{
    if (axis < 0 || axis >= AxisCount() || SameScale(axes_[axis]->scale, scale))
        return false;
    axes_[axis]->scale = scale;
    defaults_.scale = scale;
    modified_ = true;
    return true;
}

std::vector<GVChannelItem*> GraphConfigModel::CollectAll()
{
    std::vector<GVChannelItem*> all;
    for (const auto& axis : axes_)
        all.insert(all.end(), axis->channels.begin(), axis->channels.end());
    all.insert(all.end(), hidden_.begin(), hidden_.end());
    std::stable_sort(all.begin(), all.end(), ByKey);
    all.erase(std::unique(all.begin(), all.end(), [](auto* a, auto* b) { return a->Key() == b->Key(); }), all.end());
    axes_.clear();
    hidden_.clear();
    return all;
}

void GraphConfigModel::JoinAll(int selected)
{
    const YScale scale = TakenScale(selected);
    auto axis = std::make_unique<GVAxisItem>();
    axis->name = DefaultAxisName();
    axis->scale = scale;
    const std::vector<GVChannelItem*> all = CollectAll();
    std::string unit;
    if (!all.empty() && FindUnit(*all.front(), unit) && !unit.empty())
        axis->name = unit;
    for (GVChannelItem* item : all) {
        item->shown = 1;
        axis->channels.push_back(item);
    }
    axes_.push_back(std::move(axis));
    modified_ = true;
}

Refusal GraphConfigModel::SeparateAll(int selected)
{
    size_t total = hidden_.size();
    for (const auto& axis : axes_)
        total += axis->channels.size();
    if (total > static_cast<size_t>(kMaxAxes))
        return {IDS_AXIS_LIMIT_SEPARATE, kMaxAxes};
    const YScale scale = TakenScale(selected);
    for (GVChannelItem* item : CollectAll()) {
        auto axis = std::make_unique<GVAxisItem>();
        std::string unit;
        axis->name = FindUnit(*item, unit) && !unit.empty() ? unit : DefaultAxisName();
        axis->scale = scale;
        item->shown = 1;
        axis->channels.push_back(item);
        axes_.push_back(std::move(axis));
    }
    modified_ = true;
    return {};
}

Refusal GraphConfigModel::SetTitleField(char* field, const std::string& text, uint32_t message)
{
    if (text.size() > kTitleBytes)
        return {message, static_cast<int>(kTitleBytes)};
    if (FieldText(field, kTitleBytes) != text) {
        PutField(field, kTitleBytes, text);
        modified_ = true;
    }
    return {};
}

Refusal GraphConfigModel::SetTitle(const std::string& text)
{
    return SetTitleField(frame_.title, text, IDS_TITLE_TOO_LONG);
}

Refusal GraphConfigModel::SetSubtitle(const std::string& text)
{
    return SetTitleField(frame_.subtitle, text, IDS_SUBTITLE_TOO_LONG);
}

namespace {

int32_t FirstRate(const std::vector<const WaveChannel*>& blocks)
{
    return !blocks.empty() && blocks.front() ? blocks.front()->GetSampleRate() : 0;
}

} // namespace

std::string GraphConfigModel::XIntervalText() const
{
    if (defaults_.timeDisplay)
        return win::FormatString("%f", frame_.intervalV);
    return win::FormatString("%d", SecondsToFrames(frame_.intervalV, FirstRate(blocks_)));
}

uint32_t GraphConfigModel::XIntervalUnit() const
{
    return defaults_.timeDisplay ? IDS_UNIT_SECONDS_TEXT : IDS_UNIT_FRAMES_TEXT;
}

void GraphConfigModel::SetXIntervalText(const std::string& text)
{
    double seconds = win::ParseLeadingDouble(text);
    if (!defaults_.timeDisplay) {
        const int32_t rate = FirstRate(blocks_);
        const double frames = std::trunc(seconds);
        // Without a rate no frame has a length: the interval stays as it is.
        if (rate <= 0)
            return;
        seconds = RelTime(rate, static_cast<int64_t>(frames), 0).ToSeconds();
    }
    const auto value = static_cast<float>(seconds);
    if (value != frame_.intervalV) {
        frame_.intervalV = value;
        modified_ = true;
    }
}

void GraphConfigModel::SetYIntervalText(const std::string& text)
{
    const auto value = static_cast<float>(win::ParseLeadingDouble(text));
    if (value != frame_.intervalH) {
        frame_.intervalH = value;
        modified_ = true;
    }
}

void GraphConfigModel::SetGrid(bool x, bool y)
{
    const uint8_t grid = x && y ? 3 : x ? 1 : y ? 2 : 0;
    if (grid != frame_.grid) {
        frame_.grid = grid;
        modified_ = true;
    }
}

void GraphConfigModel::SetReference(int reference)
{
    frame_.referenceChannel = reference;
    modified_ = true;
}

void GraphConfigModel::SetColours(uint32_t inner, uint32_t outer, uint32_t grid)
{
    frame_.colBk1 = inner;
    frame_.colBk2 = outer;
    frame_.colGrid = grid;
}

void GraphConfigModel::SetColor(GVChannelItem& item, uint32_t color)
{
    if (item.color != color) {
        item.color = color;
        modified_ = true;
    }
}

void GraphConfigModel::SetLineStyleText(GVChannelItem& item, const std::string& text)
{
    const auto code = static_cast<uint8_t>(win::ParseLeadingInt(text));
    if (item.lineStyle != code) {
        item.lineStyle = code;
        modified_ = true;
    }
}

const std::vector<std::string>& GraphConfigModel::SwitchTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        const std::string all = win::LoadStringText(IDS_SWITCH_TEXTS);
        size_t from = 0;
        for (size_t comma; (comma = all.find(',', from)) != std::string::npos; from = comma + 1)
            out.push_back(all.substr(from, comma - from));
        out.push_back(all.substr(from));
        return out;
    }();
    return texts;
}

void GraphConfigModel::SetLinearText(GVChannelItem& item, const std::string& text)
{
    const auto& texts = SwitchTexts();
    const auto it = std::find(texts.begin(), texts.end(), text);
    if (it == texts.end())
        return;
    const auto value = static_cast<uint8_t>(it - texts.begin());
    if (item.linear != value) {
        item.linear = value;
        modified_ = true;
    }
}

Refusal GraphConfigModel::Validate(const std::string& title, const std::string& subtitle) const
{
    if (axes_.empty())
        return {IDS_NO_AXIS, 0};
    for (const auto& axis : axes_) {
        if (axis->channels.empty())
            return {IDS_AXIS_WITHOUT_CHANNEL, 0};
    }
    if (title.size() > kTitleBytes)
        return {IDS_TITLE_TOO_LONG, static_cast<int>(kTitleBytes)};
    if (subtitle.size() > kTitleBytes)
        return {IDS_SUBTITLE_TOO_LONG, static_cast<int>(kTitleBytes)};
    return {};
}

WaveChannelInfo GraphConfigModel::GetConfig() const
{
    WaveChannelInfo out;
    out.frame = frame_;
    const auto line = [](const GVChannelItem& item, int axis) {
        GraphChannelLine entry;
        entry.device = item.device;
        entry.channel = item.channel;
        entry.axis = static_cast<uint8_t>(axis);
        entry.lineType = item.lineStyle;
        entry.on = item.shown;
        entry.linear = item.linear;
        entry.color = item.color;
        return entry;
    };
    for (size_t i = 0; i < axes_.size(); ++i) {
        for (const GVChannelItem* item : axes_[i]->channels)
            out.AddLine(line(*item, static_cast<int>(i)));
        SubGraphAxis axis;
        axis.scaleMode = axes_[i]->scale.mode;
        axis.yMin = axes_[i]->scale.minimum;
        axis.yMax = axes_[i]->scale.maximum;
        PutField(axis.name, kAxisNameBytes, axes_[i]->name);
        out.AddAxis(axis);
    }
    for (const GVChannelItem* item : hidden_) {
        GraphChannelLine entry = line(*item, 0);
        entry.on = 0;
        out.AddLine(entry);
    }
    out.SortLines();
    return out;
}

} // namespace wave
