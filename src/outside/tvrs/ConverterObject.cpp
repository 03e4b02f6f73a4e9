#include "outside/tvrs/ConverterObject.h"

#include "outside/tvrs/ConverterClass.h"
#include "outside/tvrs/DispatchTable.h"
#include "outside/tvrs/Renumber.h"
#include "platform/com/ComException.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace tvrs {

using com::DISPATCH_METHOD;
using com::DISPATCH_PROPERTYGET;
using com::DISPATCH_PROPERTYPUT;
using com::Variant;

namespace {

using Key = std::pair<com::DISPID, com::DispatchFlags>;

[[noreturn]] void Illegal(const std::string& text)
{
    throw ConverterError(ErrorKind::Dispatch, kErrIllegalOperation, 0, text);
}

[[noreturn]] void NotSupported(const std::string& text)
{
    throw ConverterError(ErrorKind::Dispatch, kErrNotSupported, 0, text);
}

void SetRef(Variant& slot, Variant value)
{
    if (Variant* target = slot.RefTarget())
        *target = std::move(value);
}

std::string Format(const char* format, auto... args)
{
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// "YYMMDDhhmmss mmm uuu": the time part of block and trigger items.
std::string ItemTime(int64_t timeUs)
{
    const CivilTime t = ToCivil(timeUs);
    return Format("%02d%02d%02d%02d%02d%02d %03d %03d", t.year % 100, t.month, t.day, t.hour, t.minute, t.second,
                  t.ms, t.us);
}

Variant Typed(const std::string& text, com::VARTYPE type)
{
    switch (type) {
    case com::VT_I2:
        return Variant(static_cast<int16_t>(std::strtol(text.c_str(), nullptr, 10)));
    case com::VT_UI2:
        return Variant(static_cast<uint16_t>(std::strtoul(text.c_str(), nullptr, 10)));
    case com::VT_I4:
        return Variant(static_cast<int32_t>(std::strtoll(text.c_str(), nullptr, 10)));
    case com::VT_R8:
        return Variant(std::strtod(text.c_str(), nullptr));
    default:
        return Variant(text);
    }
}

Variant Zero(com::VARTYPE type)
{
    switch (type) {
    case com::VT_I2:
        return Variant(int16_t{0});
    case com::VT_UI2:
        return Variant(uint16_t{0});
    case com::VT_I4:
        return Variant(int32_t{0});
    case com::VT_R4:
        return Variant(0.0f);
    case com::VT_R8:
        return Variant(0.0);
    case com::VT_BSTR:
        return Variant(std::string());
    default:
        return {};
    }
}

} // namespace

ConverterObject::ConverterObject()
{
    std::map<Key, Handler> handlers;
    AddHandlers(handlers);
    AddSettingHandlers(handlers);
    AddFrameHandlers(handlers);
    for (const MemberSpec& entry : kMembers) {
        if (entry.dispid == kCloneForReadingDispid && entry.kind == DISPATCH_METHOD) {
            AddName(entry.name, entry.dispid);
            AddMember(entry.dispid, entry.kind, {}, [this](Args, Variant& result) { CloneForReading(result); });
            continue;
        }
        const auto found = handlers.find({entry.dispid, entry.kind});
        if (found != handlers.end()) {
            Install(entry, found->second);
            continue;
        }
        // Members without behaviour of their own: a get answers the value
        // last put, else the file's stored value; a put keeps the value; a
        // method leaves its outputs at zero.
        const com::DISPID dispid = entry.dispid;
        const com::VARTYPE resultType = entry.result;
        if (entry.kind == DISPATCH_PROPERTYGET) {
            Install(entry, [this, dispid, resultType](Args, Variant& result) { result = StoredValue(dispid, resultType); });
        } else if (entry.kind == DISPATCH_PROPERTYPUT) {
            Install(entry, [this, dispid](Args args, Variant&) { values_[dispid] = args[0]; });
        } else {
            std::vector<com::VARTYPE> params(entry.params.begin(), entry.params.begin() + entry.paramCount);
            Install(entry, [params, resultType](Args args, Variant& result) {
                for (size_t i = 0; i < params.size(); ++i) {
                    if (params[i] & com::VT_BYREF)
                        SetRef(args[i], Zero(static_cast<com::VARTYPE>(params[i] & ~com::VT_BYREF)));
                }
                result = Zero(resultType);
            });
        }
    }
    renderer_.SetSettings(settings_);
}

ConverterObject::~ConverterObject() = default;

uint32_t ConverterObject::Advise(Callback callback)
{
    std::scoped_lock lock(callbackMutex_);
    const uint32_t cookie = nextCookie_++;
    callbacks_[cookie] = std::move(callback);
    return cookie;
}

bool ConverterObject::Unadvise(uint32_t cookie)
{
    std::scoped_lock lock(callbackMutex_);
    return callbacks_.erase(cookie) > 0;
}

void ConverterObject::Install(const MemberSpec& entry, Handler handler)
{
    std::vector<com::VARTYPE> params(entry.params.begin(), entry.params.begin() + entry.paramCount);
    AddName(entry.name, entry.dispid);
    AddMember(entry.dispid, entry.kind, std::move(params),
              [this, handler = std::move(handler)](Args args, Variant& result) { RunLocked(handler, args, result); });
}

void ConverterObject::RunLocked(const Handler& handler, Args args, Variant& result)
{
    std::optional<ConverterEvent> event;
    {
        std::unique_lock lock(mutex_);
        try {
            handler(args, result);
        } catch (const ConverterError& e) {
            lastError_ = {e.nErr_, e.osErr_, static_cast<int32_t>(e.detailNumber), e.detailText};
            if (e.kind == ErrorKind::Dispatch)
                throw com::DispatchException(e.detailText, com::E_FAIL, kConverterProgId,
                                             static_cast<uint16_t>(e.nErr_));
            throw;
        } catch (const std::bad_alloc&) {
            lastError_ = {kErrNoMemory, 0, 0, "not enough memory"};
            throw ConverterError(ErrorKind::Utility, kErrNoMemory, 0, "not enough memory");
        }
        event = std::exchange(pendingEvent_, std::nullopt);
    }
    if (!event)
        return;
    std::vector<Callback> targets;
    {
        std::scoped_lock lock(callbackMutex_);
        for (const auto& [cookie, callback] : callbacks_)
            targets.push_back(callback);
    }
    for (const Callback& callback : targets)
        callback(*event);
}

void ConverterObject::RequireOpen() const
{
    if (!reader_.IsOpen())
        Illegal("no file is open");
}

Variant ConverterObject::StoredValue(com::DISPID dispid, com::VARTYPE type) const
{
    const auto put = values_.find(dispid);
    if (put != values_.end()) {
        Variant value = put->second;
        if (value.ChangeType(type) == com::S_OK)
            return value;
    }
    if (reader_.IsOpen()) {
        const auto stored = Rec().properties.find(dispid);
        if (stored != Rec().properties.end())
            return Typed(stored->second, type);
    }
    switch (dispid) {
    case 71:
    case 70:
        return Variant(int16_t{1});
    case 88:
        return Variant(int16_t{2});
    case 118:
        return Variant(int32_t{1});
    case 103:
    case 104:
    case 105:
        return Variant(reader_.IsOpen() && Rec().header.format == PixelFormat::Bgr24 ? 1.0 : -1.0);
    default:
        return Zero(type);
    }
}

std::string ConverterObject::BlockText(bool sixParts, bool recordingWide) const
{
    if (recordingWide) {
        const auto stored = Rec().properties.find(91);
        if (stored != Rec().properties.end())
            return stored->second;
    }
    std::string text = std::to_string(Rec().blocks.size());
    for (const BlockRecord& b : Rec().blocks) {
        text += Format("/%d ", b.number) + ItemTime(b.timeUs);
        if (sixParts)
            text += " 000";
        text += Format(" %d.%d", b.first, b.last);
    }
    return text;
}

std::string ConverterObject::PartOfRecordingText(bool sixParts) const
{
    // A block this part does not hold keeps its place with no frames
    // ("0.-1"): the program finds blocks by number up to the list's count
    // and lays the parts' lists over each other.
    const auto stored = Rec().properties.find(91);
    if (stored == Rec().properties.end())
        return BlockText(sixParts, false);
    std::vector<std::string> items;
    for (size_t at = 0, next = 0; at <= stored->second.size(); at = next + 1) {
        next = std::min(stored->second.find('/', at), stored->second.size());
        items.push_back(stored->second.substr(at, next - at));
    }
    std::string text = std::to_string(items.size() - 1);
    for (size_t i = 1; i < items.size(); ++i) {
        const std::string& item = items[i];
        const int number = std::atoi(item.c_str());
        if (const BlockRecord* own = FindBlock(number)) {
            text += Format("/%d ", number) + ItemTime(own->timeUs) + (sixParts ? " 000" : "") +
                    Format(" %d.%d", own->first, own->last);
            continue;
        }
        // The stored item's time, without its frame range.
        const size_t timeAt = item.find(' ');
        const size_t rangeAt = item.rfind(' ');
        const std::string time =
            timeAt < rangeAt ? item.substr(timeAt + 1, rangeAt - timeAt - 1) : std::string("000000000000 000 000");
        text += Format("/%d ", number) + time + (sixParts ? " 000" : "") + " 0.-1";
    }
    return text;
}

const BlockRecord* ConverterObject::FindBlock(int number) const
{
    const auto found = std::lower_bound(Rec().blocks.begin(), Rec().blocks.end(), number,
                                        [](const BlockRecord& b, int n) { return b.number < n; });
    return found != Rec().blocks.end() && found->number == number ? &*found : nullptr;
}

const BlockRecord& ConverterObject::CurrentBlock() const
{
    const BlockRecord* current = FindBlock(currentBlock_);
    return current ? *current : Rec().blocks.front();
}

size_t ConverterObject::SelectedIndex() const
{
    RequireOpen();
    return selected_ >= 0 ? static_cast<size_t>(selected_) : 0;
}

std::span<const std::byte> ConverterObject::LoadFrame(size_t i)
{
    scratch_.resize(static_cast<size_t>(Rec().header.FrameBytes()));
    reader_.ReadFrame(i, scratch_);
    return scratch_;
}

std::vector<std::byte> ConverterObject::RenderSelected()
{
    const Header& h = Rec().header;
    const std::span<const std::byte> frame = LoadFrame(SelectedIndex());
    std::vector<std::byte> out(GeometryOf(settings_, h.format, h.width, h.height).TotalBytes());
    renderer_.Render(frame, h.format, h.width, h.height, out);
    return out;
}

void ConverterObject::ApplySettings()
{
    renderer_.SetSettings(settings_);
}

void ConverterObject::OpenFile(const std::string& path, int16_t mode)
{
    CloseFile();
    const bool checkCrc = StoredValue(118, com::VT_I4).I4() != 0;
    reader_.Open(path, checkCrc);
    // A later part must belong to the same recording as the first part
    // beside it; a stray part of another camera is refused.
    const uint32_t part = reader_.Data().header.partNumber;
    if (part >= 2) {
        std::filesystem::path first = path;
        const std::string stem = first.stem().string();
        first.replace_filename(stem.substr(0, stem.rfind("-V")) + first.extension().string());
        ContainerReader head;
        try {
            head.Open(first.string(), false);
        } catch (const ConverterError&) {
            return; // no readable first part: the file set reports the gap
        }
        const auto camera = [](const Recording& r) {
            const auto it = r.properties.find(4);
            return it == r.properties.end() ? std::string() : it->second;
        };
        if (head.Data().header.recordingId != reader_.Data().header.recordingId ||
            camera(head.Data()) != camera(reader_.Data())) {
            reader_.Close();
            throw ConverterError(ErrorKind::Utility, kErrTag, 0, "the part belongs to another recording");
        }
    }
    Opened(mode);
}

void ConverterObject::Opened(int16_t mode)
{
    openMode_ = mode;
    currentBlock_ = Rec().blocks.front().number;
    selected_ = -1;
    triggersChanged_ = false;
    openedTriggers_.clear();
    for (const BlockRecord& b : Rec().blocks)
        openedTriggers_[b.number] = b.triggerFrame;
    ApplySettings();
}

void ConverterObject::CloneForReading(Variant& result)
{
    // Making an object builds its whole member table, several times what
    // copying the state costs: outside the lock, a run's workers copying
    // one part at once wait for each other only for the copy.
    std::shared_ptr<ConverterObject> clone;
    try {
        clone = std::make_shared<ConverterObject>();
    } catch (const std::bad_alloc&) {
        // Told under the lock, as every member's failure.
    }
    RunLocked(
        [&](Args, Variant& made) {
            RequireOpen();
            if (!clone)
                throw std::bad_alloc();
            clone->values_ = values_;
            clone->settings_ = settings_;
            clone->converterMode_ = converterMode_;
            clone->blockTextForm_ = blockTextForm_;
            clone->awbX_ = awbX_;
            clone->awbY_ = awbY_;
            clone->awbW_ = awbW_;
            clone->awbH_ = awbH_;
            clone->gainsBeneath_ = gainsBeneath_;
            // The file this object checked when it opened it: the workers of
            // a conversion each take a copy, which need not read and check
            // its sections once more while the others wait.
            clone->reader_.OpenCopyOf(reader_);
            clone->Opened(0);
            clone->currentBlock_ = currentBlock_;
            clone->selected_ = selected_;
            clone->positionData_ = positionData_;
            made = Variant(std::shared_ptr<com::IDispatch>(std::move(clone)));
        },
        {}, result);
}

void ConverterObject::CloseFile()
{
    if (reader_.IsOpen() && openMode_ == kOpenModeWrite && triggersChanged_)
        RewriteTriggerFrames();
    reader_.Close();
    openMode_ = 0;
    triggersChanged_ = false;
    selected_ = -1;
}

void ConverterObject::RewriteTriggerFrames()
{
    // Frames count from their block's T=0: a trigger frame moved by d moves
    // every number of its block by -d, in the blocks, the frame index and the
    // texts that carry numbers (event numbers count in the first block's).
    // The original stays in place, and stays open for reading, until the
    // new file is complete; only then does the rename replace it.
    const Recording& rec = Rec();
    std::map<int16_t, int64_t> shift;
    for (const BlockRecord& b : rec.blocks) {
        const auto opened = openedTriggers_.find(b.number);
        shift[b.number] = opened == openedTriggers_.end() ? 0 : int64_t{b.triggerFrame} - opened->second;
    }
    // Nothing is written: the file keeps its numbers and triggers.
    const auto outOfRange = [this] {
        reader_.Close();
        return ConverterError(ErrorKind::Utility, kErrFrameRange, 0, "the frame numbers leave the range");
    };
    std::vector<BlockRecord> blocks = rec.blocks;
    for (BlockRecord& b : blocks) {
        const std::optional<int32_t> first = Shifted(b.first, shift[b.number]);
        const std::optional<int32_t> last = Shifted(b.last, shift[b.number]);
        if (!first || !last)
            throw outOfRange();
        b.first = *first;
        b.last = *last;
    }
    PropertyMap properties = rec.properties;
    const int64_t eventShift = shift[rec.blocks.front().number];
    try {
        if (const auto info = properties.find(91); info != properties.end())
            info->second = RenumberBlockText(info->second, shift);
        for (const PropertyMap::key_type id : {113, 197})
            if (const auto events = properties.find(id); events != properties.end())
                events->second = RenumberEventText(events->second, eventShift);
        if (const auto frames = properties.find(73); frames != properties.end())
            frames->second = RenumberFrameList(frames->second, eventShift);
    } catch (const std::out_of_range&) {
        throw outOfRange();
    }

    ContainerWriter writer(reader_.Path(), rec.header);
    std::vector<std::byte> frame(static_cast<size_t>(rec.header.FrameBytes()));
    for (size_t i = 0; i < rec.index.size(); ++i) {
        reader_.ReadFrame(i, frame);
        IndexEntry entry = rec.index[i];
        // Inside the block's moved range, which was checked above.
        entry.frame = static_cast<int32_t>(entry.frame - shift[entry.block]);
        if (!writer.AddFrame(entry, frame))
            break;
    }
    if (!writer.Finish(properties, blocks)) {
        reader_.Close();
        throw ConverterError(ErrorKind::Utility, kErrHeaderWrite, errno, "the trigger frames cannot be written");
    }
}

void ConverterObject::ConvertToFile(const std::string& path, int16_t sb, int32_t sf, int16_t eb, int32_t ef)
{
    RequireOpen();
    const int64_t first = reader_.FindFrame(sb, sf);
    const int64_t last = reader_.FindFrame(eb, ef);
    if (first < 0 || last < 0 || last < first)
        throw ConverterError(ErrorKind::Utility, kErrFileRead, 0, "the range is not in the file");
    const Recording& rec = Rec();
    Header header = rec.header;
    header.partNumber = 1;
    header.recordingId = rec.header.recordingId ^ (static_cast<uint64_t>(first) << 32) ^ static_cast<uint64_t>(last);
    ContainerWriter writer(path, header);
    std::vector<BlockRecord> blocks;
    std::vector<std::byte> frame(static_cast<size_t>(header.FrameBytes()));
    for (int64_t i = first; i <= last; ++i) {
        const IndexEntry& e = rec.index[static_cast<size_t>(i)];
        reader_.ReadFrame(static_cast<size_t>(i), frame);
        if (!writer.AddFrame(e, frame))
            break;
        if (blocks.empty() || blocks.back().number != e.block) {
            BlockRecord b;
            for (const BlockRecord& source : rec.blocks) {
                if (source.number == e.block)
                    b = source;
            }
            b.first = e.frame;
            blocks.push_back(b);
        }
        blocks.back().last = e.frame;
    }
    PropertyMap properties = rec.properties;
    properties.erase(91);
    properties[95] = std::to_string(blocks.size());
    properties[23] = std::to_string(last - first + 1);
    if (!writer.Finish(properties, blocks))
        throw ConverterError(ErrorKind::Utility, kErrHeaderWrite, errno, "the output file cannot be written");
}

void ConverterObject::AddHandlers(std::map<Key, Handler>& h)
{
    h[{1, DISPATCH_METHOD}] = [this](Args a, Variant&) { OpenFile(a[0].Bstr(), 0); };
    h[{132, DISPATCH_METHOD}] = [this](Args a, Variant&) { OpenFile(a[0].Bstr(), a[1].I2()); };
    h[{2, DISPATCH_METHOD}] = [this](Args, Variant&) { CloseFile(); };

    h[{9, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        RequireOpen();
        r = Variant(std::to_string(reader_.FileSize()));
    };
    h[{11, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        RequireOpen();
        r = Variant(Rec().blocks.front().first);
    };
    h[{12, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        RequireOpen();
        r = Variant(Rec().blocks.back().last);
    };
    h[{20, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        RequireOpen();
        r = Variant(static_cast<int32_t>((Rec().header.width << 16) | Rec().header.height));
    };
    h[{21, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        RequireOpen();
        r = Variant(static_cast<int32_t>(Rec().header.FrameBytes()));
    };
    h[{23, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        RequireOpen();
        r = Variant(static_cast<int32_t>(Rec().header.frameCount));
    };
    h[{218, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        const bool stored = reader_.IsOpen() && Rec().properties.contains(218);
        r = stored ? StoredValue(218, com::VT_R8) : Variant(-1.0);
    };
    h[{91, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        RequireOpen();
        r = Variant(BlockText(converterMode_ == 1, true));
    };
    h[{98, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        RequireOpen();
        r = Variant(PartOfRecordingText(converterMode_ == 1));
    };
    h[{195, DISPATCH_PROPERTYGET}] = h[{98, DISPATCH_PROPERTYGET}];
    h[{194, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        RequireOpen();
        r = Variant(BlockText(blockTextForm_ == 8, true));
    };
    h[{203, DISPATCH_PROPERTYPUT}] = [this](Args a, Variant&) { blockTextForm_ = a[0].UI2(); };
    h[{96, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) { r = Variant(currentBlock_); };
    h[{96, DISPATCH_PROPERTYPUT}] = [this](Args a, Variant&) {
        RequireOpen();
        const int16_t block = a[0].I2();
        if (!FindBlock(block))
            throw ConverterError(ErrorKind::Utility, kErrFileRead, 0, "no such block");
        currentBlock_ = block;
    };
    h[{131, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        RequireOpen();
        r = Variant(CurrentBlock().triggerFrame);
    };
    h[{131, DISPATCH_PROPERTYPUT}] = [this](Args a, Variant&) {
        RequireOpen();
        if (const BlockRecord* current = FindBlock(currentBlock_)) {
            reader_.MutableData().blocks[static_cast<size_t>(current - Rec().blocks.data())].triggerFrame = a[0].I4();
            triggersChanged_ = true;
        }
    };
    h[{171, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) { r = Variant(converterMode_); };
    h[{171, DISPATCH_PROPERTYPUT}] = [this](Args a, Variant&) {
        if (a[0].I2() != 0 && a[0].I2() != 1)
            NotSupported("converter mode " + std::to_string(a[0].I2()));
        converterMode_ = a[0].I2();
    };
    h[{97, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        ConvertToFile(a[0].Bstr(), a[1].I2(), a[2].I4(), a[3].I2(), a[4].I4());
    };
    h[{219, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        SetRef(a[0], Variant(lastError_.code));
        SetRef(a[1], Variant(lastError_.osError));
        SetRef(a[2], Variant(lastError_.detailNumber));
        SetRef(a[3], Variant(lastError_.text));
    };
}

} // namespace tvrs
