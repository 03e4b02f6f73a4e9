#pragma once

// One converter object: one part file of a recording. It answers every
// member of the dispatch table (DispatchTable.h) with the table's types;
// recording information comes from the container's property section or is
// computed from its blocks and frame index, image-quality settings belong
// to the object and shape what ReadFrame delivers. The player and the
// tracker call it from their own threads, so every member runs under the
// object's lock; event callbacks run after it is released.

#include "formats/ReadBufferAllocator.h"
#include "outside/tvrs/Container.h"
#include "outside/tvrs/ConverterError.h"
#include "outside/tvrs/ConverterEvents.h"
#include "outside/tvrs/Render.h"
#include "platform/com/DispatchObject.h"

#include <map>
#include <mutex>
#include <optional>

namespace tvrs {

// Open modes: 2 opens for rewriting the trigger frames, which Close writes
// through a temporary file renamed over the original.
inline constexpr int16_t kOpenModeWrite = 2;

class ConverterObject : public com::DispatchObject, public ConverterEvents {
public:
    ConverterObject();
    ~ConverterObject() override;

    uint32_t Advise(Callback callback) override;
    bool Unadvise(uint32_t cookie) override;

private:
    using Args = std::span<com::Variant>;
    using Handler = std::function<void(Args, com::Variant&)>;

    void Install(const struct MemberSpec& entry, Handler handler);
    // Runs a member's handler under the object's lock: a converter failure
    // is kept as the last error and reaches the caller, and an event the
    // member raised goes to the sinks once the lock is let go.
    void RunLocked(const Handler& handler, Args args, com::Variant& result);
    void AddHandlers(std::map<std::pair<com::DISPID, com::DispatchFlags>, Handler>& handlers);
    void AddSettingHandlers(std::map<std::pair<com::DISPID, com::DispatchFlags>, Handler>& handlers);
    void AddFrameHandlers(std::map<std::pair<com::DISPID, com::DispatchFlags>, Handler>& handlers);

    // State helpers; all run under mutex_.
    void OpenFile(const std::string& path, int16_t mode);
    // The state of a file the reader has just opened in `mode`.
    void Opened(int16_t mode);
    void CloseFile();
    void RequireOpen() const;
    const Recording& Rec() const { return reader_.Data(); }
    com::Variant StoredValue(com::DISPID dispid, com::VARTYPE type) const;
    std::string BlockText(bool sixParts, bool recordingWide) const;
    // Every block of the recording with the frames this part holds of it.
    std::string PartOfRecordingText(bool sixParts) const;
    const BlockRecord& CurrentBlock() const;
    // The stored block with this number, else null; the blocks rise by
    // number (the reader checks it), so the search stays logarithmic for a
    // recording of many thousand blocks that asks about each of them.
    const BlockRecord* FindBlock(int number) const;
    size_t SelectedIndex() const;
    // Reads the stored frame at index position i into scratch_.
    std::span<const std::byte> LoadFrame(size_t i);
    std::vector<std::byte> RenderSelected();
    void ApplySettings();
    // A new object on this one's file, opened for reading, with its settings
    // and selection. The object is made before the lock, so that the
    // workers of a run make theirs side by side; only this object's state
    // is copied under it.
    void CloneForReading(com::Variant& result);
    void ConvertToFile(const std::string& path, int16_t sb, int32_t sf, int16_t eb, int32_t ef);
    void RewriteTriggerFrames();

    mutable std::mutex mutex_;
    ContainerReader reader_;
    int16_t openMode_ = 0;
    bool triggersChanged_ = false;
    // The trigger frames the file held when it was opened: a rewrite moves
    // each block's numbers by the change.
    std::map<int16_t, int32_t> openedTriggers_;
    int16_t currentBlock_ = 0;
    int64_t selected_ = -1;
    int16_t converterMode_ = 0;
    uint16_t blockTextForm_ = 8;
    std::map<com::DISPID, com::Variant> values_; // settings put by the caller
    RenderSettings settings_;
    Renderer renderer_;
    int16_t awbX_ = 0, awbY_ = 0, awbW_ = 0, awbH_ = 0;
    // The white-balance gains of the mode not chosen (the custom ones while
    // the automatic balance is, else the automatic ones).
    struct Gains {
        double r = 1.0, b = 1.0;
        std::map<com::DISPID, com::Variant> three;
    } gainsBeneath_;
    std::vector<std::byte> positionData_;
    std::vector<std::byte, ReadBufferAllocator<std::byte>> scratch_;
    struct LastError {
        int32_t code = 0;
        int32_t osError = 0;
        int32_t detailNumber = 0;
        std::string text;
    } lastError_;

    std::mutex callbackMutex_;
    std::map<uint32_t, Callback> callbacks_;
    uint32_t nextCookie_ = 1;
    int64_t nextImage_ = 1;
    std::optional<ConverterEvent> pendingEvent_;
};

} // namespace tvrs
