#pragma once

// The graph configuration record: a frame block, the lines drawn and the Y
// axes they are drawn against. The three entry types keep their byte
// layouts, which travel inside the channel records of the add-ins.

#include <cstddef>
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
struct GraphFrameSettings {
    uint32_t size = 160;
    uint32_t colBk1 = 0;
    uint32_t colBk2 = 0;
    uint8_t reserved12 = 0;
    uint8_t grid = 0; // 0 none, 1 vertical, 2 horizontal, 3 both
    uint8_t reserved14 = 0;
    uint8_t reserved15 = 0;
    uint32_t colGrid = 0;
    float intervalV = 0;
    float intervalH = 0;
    int32_t referenceChannel = 0;
    char title[64] = {};
    char subtitle[64] = {};
};

struct GraphChannelLine {
    uint8_t size = 16;
    uint8_t device = 0;
    uint8_t channel = 0;
    uint8_t axis = 0;
    uint8_t lineType = 10;
    uint8_t on = 0;
    uint8_t linear = 0;
    uint8_t reserved7 = 0;
    uint32_t reserved8 = 0;
    uint32_t color = 0;
};

struct SubGraphAxis {
    uint8_t size = 40;
    uint8_t scaleMode = 0;
    uint8_t reserved[6] = {};
    double yMin = 0;
    double yMax = 0;
    char name[16] = {};
};
#pragma pack(pop)

static_assert(sizeof(GraphFrameSettings) == 160);
static_assert(sizeof(GraphChannelLine) == 16);
static_assert(sizeof(SubGraphAxis) == 40);

class WaveChannelInfo {
public:
    static constexpr uint64_t kRecordHeaderSize = 16;
    static constexpr uint64_t kFixedSize = kRecordHeaderSize + sizeof(GraphFrameSettings);

    GraphFrameSettings frame;

    void Clear() { *this = WaveChannelInfo(); }
    void AddLine(const GraphChannelLine& line) { lines_.push_back(line); }
    void AddAxis(const SubGraphAxis& axis) { axes_.push_back(axis); }
    size_t GetLines(std::vector<GraphChannelLine>& out) const;
    size_t GetAxes(std::vector<SubGraphAxis>& out) const;
    const std::vector<GraphChannelLine>& Lines() const { return lines_; }
    const std::vector<SubGraphAxis>& Axes() const { return axes_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    int AxisCount() const { return static_cast<int>(axes_.size()); }
    bool GetGraphChannelLine(int i, GraphChannelLine& out) const;
    bool SetGraphChannelLine(int i, const GraphChannelLine& line);
    // The first line of the device and channel, or null.
    const GraphChannelLine* FindLine(int device, int channel) const;
    // By device * 1000 + channel, ascending; of equal keys the first stays.
    void SortLines();

    // 176 + 16 lines + 40 axes.
    uint64_t SerializedSize() const;
    std::vector<uint8_t> Serialize() const;
    // Fills an empty record from a channel record of `size` bytes; false
    // (and the record left empty) when the counts do not fit the size.
    bool FromAddinRecord(const uint8_t* record, uint64_t size);

private:
    std::vector<GraphChannelLine> lines_;
    std::vector<SubGraphAxis> axes_;
};
