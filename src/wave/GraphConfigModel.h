#pragma once

// What the graph display settings dialog edits, without its widgets: a
// working copy of a set's graph configuration as channels (keyed by device
// and channel) that sit on up to six Y axes or are hidden, the frame block's
// fields, and the modified and applied flags. The data blocks are only read
// for names and units. An edit that is refused tells which message the user
// gets and changes nothing.

#include "wave/WaveChannelInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wave {

class WaveChannel;

struct GVChannelItem {
    uint8_t device = 0;
    uint8_t channel = 0;
    uint8_t lineStyle = 1;
    uint8_t shown = 0;
    uint32_t color = 0; // COLORREF
    uint8_t linear = 0; // 0 OFF, 1 ON
    int Key() const { return device * 1000 + channel; }
};

struct YScale {
    uint8_t mode = 0; // 0 wave data, 1 input range, 2 manual
    double minimum = 0, maximum = 0;
};

struct GVAxisItem {
    YScale scale;
    std::string name;
    std::vector<GVChannelItem*> channels; // ascending key
};

// The application's defaults the dialog starts from; renames and scale
// changes become the new defaults.
struct GraphDefaults {
    std::string axisName;
    YScale scale;
    bool timeDisplay = true; // X interval in seconds, else in frames
};

// A refused edit: the string id of its message and the number it names.
struct Refusal {
    uint32_t message = 0;
    int number = 0;
    explicit operator bool() const { return message != 0; }
};

class GraphConfigModel {
public:
    static constexpr int kMaxAxes = 6;
    static constexpr size_t kAxisNameBytes = 16;
    static constexpr size_t kTitleBytes = 64;

    // Without a line entry for some channel of the blocks the model holds no
    // axis and no channel (LoadFailed).
    GraphConfigModel(std::vector<const WaveChannel*> blocks, const WaveChannelInfo& config, GraphDefaults defaults);

    bool LoadFailed() const { return loadFailed_; }
    const std::vector<const WaveChannel*>& Blocks() const { return blocks_; }
    bool HasSeveralBuffers() const { return blocks_.size() >= 2; }
    int AxisCount() const { return static_cast<int>(axes_.size()); }
    const GVAxisItem& Axis(int i) const { return *axes_[i]; }
    // Hidden channels, ascending key.
    const std::vector<GVChannelItem*>& Hidden() const { return hidden_; }
    const GraphFrameSettings& Frame() const { return frame_; }
    const GraphDefaults& Defaults() const { return defaults_; }
    // The axis a channel sits on; -1 when hidden.
    int AxisOf(const GVChannelItem* item) const;

    // Names from the blocks; empty where the block has none.
    std::string DeviceName(const GVChannelItem& item) const;
    std::string ChannelName(const GVChannelItem& item) const;
    int ChannelNumber(const GVChannelItem& item) const;
    bool FindUnit(const GVChannelItem& item, std::string& unit) const;
    // Tree text: "[number] name", the device name first with several blocks.
    std::string TreeLabel(const GVChannelItem& item) const;

    // Moving channels.
    void ShowOnAxis(GVChannelItem* hidden, int axis);
    void HideChannel(GVChannelItem* item);
    void HideAxisChannels(int axis);

    // Axes. `selected` is the selected axis, -1 for none.
    Refusal AddAxis(int selected);
    void DeleteAxis(int axis);
    Refusal RenameAxis(int axis, const std::string& name);
    // False when the scale is the one the axis has.
    bool SetScale(int axis, const YScale& scale);
    void JoinAll(int selected);
    Refusal SeparateAll(int selected);

    // Frame block.
    Refusal SetTitle(const std::string& text);
    Refusal SetSubtitle(const std::string& text);
    // The X interval as the edit shows it (seconds, or whole frames at the
    // first block's rate), and its unit's string id.
    std::string XIntervalText() const;
    uint32_t XIntervalUnit() const;
    void SetXIntervalText(const std::string& text);
    void SetYIntervalText(const std::string& text);
    void SetGrid(bool x, bool y);
    // 0 ground, else the 1-based channel of the first block.
    void SetReference(int reference);
    void SetColours(uint32_t inner, uint32_t outer, uint32_t grid);

    // Channel appearance.
    void SetColor(GVChannelItem& item, uint32_t color);
    void SetLineStyleText(GVChannelItem& item, const std::string& text);
    // "OFF" or "ON" exactly; any other text changes nothing.
    void SetLinearText(GVChannelItem& item, const std::string& text);
    static const std::vector<std::string>& SwitchTexts();

    // OK and Apply: an axis, every axis with a channel, titles that fit.
    Refusal Validate(const std::string& title, const std::string& subtitle) const;
    WaveChannelInfo GetConfig() const;

    bool IsModified() const { return modified_; }
    void SetModified(bool on = true) { modified_ = on; }
    bool WasApplied() const { return applied_; }
    void SetApplied() { applied_ = true, modified_ = false; }

private:
    GVChannelItem* Make(const GVChannelItem& item);
    void Hide(GVChannelItem* item);
    YScale TakenScale(int selected) const;
    std::string DefaultAxisName() const;
    std::vector<GVChannelItem*> CollectAll();
    Refusal SetTitleField(char* field, const std::string& text, uint32_t message);

    std::vector<const WaveChannel*> blocks_;
    GraphFrameSettings frame_;
    GraphDefaults defaults_;
    std::vector<std::unique_ptr<GVChannelItem>> items_;
    std::vector<std::unique_ptr<GVAxisItem>> axes_;
    std::vector<GVChannelItem*> hidden_;
    bool loadFailed_ = false;
    bool modified_ = false;
    bool applied_ = false;
};

// A NUL-padded field read up to its first NUL or its width.
std::string FieldText(const char* field, size_t width);
// Fills a field of a width with the text, cut to the width, NUL-padded
// (no NUL when the text fills it).
void PutField(char* field, size_t width, const std::string& text);

} // namespace wave
