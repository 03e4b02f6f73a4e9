#include "outside/camsim/SimulatedJCam.h"

#include "camera/sdk/CJCamEvents.h"
#include "camera/sdk/CJCamifDriver.h"
#include "outside/tvrs/Container.h"
#include "platform/com/Guid.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace camsim {

namespace {

constexpr int32_t kStatusCode = 1502;
constexpr int32_t kLiveOnCode = 5002;
constexpr int32_t kLiveOffCode = 5003;
constexpr int32_t kTextCode = 5004;
constexpr com::DISPID kConnectedEvent = 1;
constexpr com::DISPID kDisconnectedEvent = 2;
constexpr com::DISPID kLiveRedrawEvent = 4;
constexpr com::DISPID kSaveStartedEvent = 7;
constexpr com::DISPID kSavingEvent = 8;
constexpr com::DISPID kSaveEndEvent = 9;
constexpr com::DISPID kDrpErrorEvent = 11;
constexpr com::DISPID kStopMethod = 7;
constexpr com::DISPID kTextMethod = 8;
constexpr int16_t kSaveRangeParam = 3047;
// The camera's error for a disk that took no more of a save.
constexpr int32_t kDiskErrorType = 3;
constexpr int32_t kDiskFullNumber = 28;
constexpr com::DISPID kCommandEndEvent = 12;
constexpr size_t kLiveRecordSize = 892160;

const com::CLSID& SimulatedJCamClsid()
{
    static const com::CLSID clsid = *com::Guid::Parse("{3E8A1D52-7C4B-4F09-B2D6-5A0E9C1F7B38}");
    return clsid;
}

void PutWord(std::vector<uint8_t>& record, size_t offset, uint16_t value)
{
    std::memcpy(record.data() + offset, &value, sizeof value);
}

} // namespace

SimulatedJCam::SimulatedJCam(JCamSimFaults faults) : events_(camsdk::kJCamEventsIid), faults_(std::move(faults))
{
    using namespace com;
    AddMember(1, DISPATCH_METHOD, {VT_BSTR, VT_BSTR}, [this](std::span<Variant>, Variant&) {
        {
            std::lock_guard guard(lock_);
            methods_.push_back(1);
            connected_ = true;
        }
        Raise(kConnectedEvent, {Variant(int32_t{0})});
    });
    AddMember(2, DISPATCH_METHOD, {}, [this](std::span<Variant>, Variant&) {
        {
            std::lock_guard guard(lock_);
            methods_.push_back(2);
            connected_ = false;
        }
        Raise(kDisconnectedEvent, {Variant(int32_t{0})});
    });
    for (DISPID id : {3, 4, 5, 6, 7, 11, 12})
        AddMember(id, DISPATCH_METHOD, {}, [this, id](std::span<Variant>, Variant&) { Method(id); });
    AddMember(8, DISPATCH_METHOD, {VT_BSTR}, [this](std::span<Variant> a, Variant&) {
        const std::string path = a[0].Bstr();
        Method(kTextMethod);
        bool refused = false;
        {
            std::lock_guard guard(lock_);
            refused = faults_.refusedMethods.contains(kTextMethod) || faults_.silentMethods.contains(kTextMethod) ||
                      !connected_;
        }
        if (!refused)
            eventThread_.Queue([this, path] { StartSave(path); });
    });
    AddMember(9, DISPATCH_METHOD, {VT_I2},
              [this](std::span<Variant> a, Variant& r) { r = Variant(Param(a[0].I2())); });
    AddMember(10, DISPATCH_METHOD, {VT_I2, VT_BSTR}, [this](std::span<Variant> a, Variant&) {
        const int16_t id = a[0].I2();
        bool refused = false;
        bool silent = false;
        {
            std::lock_guard guard(lock_);
            methods_.push_back(10);
            refused = faults_.refusedParams.contains(id);
            silent = faults_.silentParams.contains(id);
            if (!refused)
                params_[id] = a[1].Bstr();
        }
        Complete(id, refused, silent);
    });
    AddMember(13, DISPATCH_PROPERTYPUT, {VT_BSTR}, [this](std::span<Variant> a, Variant&) {
        std::lock_guard guard(lock_);
        textA_ = a[0].Bstr();
    });
    AddMember(13, DISPATCH_PROPERTYGET, {}, [this](std::span<Variant>, Variant& r) {
        std::lock_guard guard(lock_);
        r = Variant(textA_);
    });
    AddMember(14, DISPATCH_PROPERTYPUT, {VT_BSTR}, [this](std::span<Variant> a, Variant&) {
        std::lock_guard guard(lock_);
        textB_ = a[0].Bstr();
    });
    AddMember(14, DISPATCH_PROPERTYGET, {}, [this](std::span<Variant>, Variant& r) {
        std::lock_guard guard(lock_);
        r = Variant(textB_);
    });
    AddMember(15, DISPATCH_PROPERTYGET, {}, [this](std::span<Variant>, Variant& r) { r = Variant(IsConnected()); });
}

SimulatedJCam::~SimulatedJCam()
{
    eventThread_.Stop();
}

com::ConnectionPoint* SimulatedJCam::FindConnectionPoint(const com::IID& iid)
{
    return iid == events_.Iid() ? &events_ : nullptr;
}

void SimulatedJCam::SetFaults(const JCamSimFaults& faults)
{
    std::lock_guard guard(lock_);
    faults_ = faults;
}

void SimulatedJCam::SetParam(int16_t id, const std::string& text)
{
    std::lock_guard guard(lock_);
    params_[id] = text;
}

std::string SimulatedJCam::Param(int16_t id) const
{
    std::lock_guard guard(lock_);
    const auto found = params_.find(id);
    return found == params_.end() ? std::string() : found->second;
}

void SimulatedJCam::SetLiveFramesPerStart(int count)
{
    std::lock_guard guard(lock_);
    liveFrames_ = count;
}

std::vector<uint8_t> SimulatedJCam::MakeLiveRecord(uint16_t width, uint16_t height, int16_t frame)
{
    std::vector<uint8_t> record(kLiveRecordSize, 0);
    PutWord(record, 24, width);
    PutWord(record, 26, height);
    PutWord(record, 56, static_cast<uint16_t>(frame));
    const size_t pixels = static_cast<size_t>(width) * height * 3;
    for (size_t i = 0; i < pixels && 96 + i < record.size(); ++i)
        record[96 + i] = static_cast<uint8_t>(i);
    return record;
}

void SimulatedJCam::Raise(com::DISPID dispid, std::vector<com::Variant> args)
{
    eventThread_.Queue([this, dispid, args = std::move(args)] { events_.Fire(dispid, args); });
}

void SimulatedJCam::Drain()
{
    eventThread_.Drain();
}

std::vector<com::DISPID> SimulatedJCam::MethodIds() const
{
    std::lock_guard guard(lock_);
    return methods_;
}

bool SimulatedJCam::IsConnected() const
{
    std::lock_guard guard(lock_);
    return connected_;
}

void SimulatedJCam::Method(com::DISPID dispid)
{
    bool refused = false;
    bool silent = false;
    {
        std::lock_guard guard(lock_);
        methods_.push_back(dispid);
        if (dispid == kStopMethod)
            saveStopRequested_ = true;
        refused = faults_.refusedMethods.contains(dispid);
        silent = faults_.silentMethods.contains(dispid);
    }
    const int32_t code = dispid == 11 ? kLiveOnCode : dispid == 12 ? kLiveOffCode : dispid == 8 ? kTextCode : kStatusCode;
    Complete(code, refused, silent);
    if (dispid == 11 && !refused && !silent)
        RaiseLiveFrames();
}

void SimulatedJCam::Complete(int32_t code, bool refused, bool silent)
{
    if (silent)
        return;
    int32_t result = 0;
    {
        std::lock_guard guard(lock_);
        result = refused ? faults_.refusedResult : 0;
    }
    Raise(kCommandEndEvent, {com::Variant(code), com::Variant(result), com::Variant(int32_t{0})});
}

void SimulatedJCam::RaiseLiveFrames()
{
    int count = 0;
    {
        std::lock_guard guard(lock_);
        count = liveFrames_;
    }
    const auto frame = static_cast<int16_t>(std::strtol(Param(kPlayPositionParam).c_str(), nullptr, 10));
    for (int i = 0; i < count; ++i)
        Raise(kLiveRedrawEvent, {com::Variant("live"), com::Variant(MakeLiveRecord(4, 2, frame))});
}

// ---- saving ---------------------------------------------------------------------

struct SimulatedJCam::SaveJob {
    std::unique_ptr<tvrs::ContainerWriter> writer;
    int32_t first = 0;
    int32_t last = -1;
    int32_t next = 0;
    int written = 0;
    uint64_t frameBytes = 0;
};

void SimulatedJCam::SetSaveFrameSize(uint16_t width, uint16_t height)
{
    std::lock_guard guard(lock_);
    saveWidth_ = width;
    saveHeight_ = height;
}

void SimulatedJCam::HoldSave(bool hold)
{
    std::lock_guard guard(lock_);
    saveHeld_ = hold;
}

void SimulatedJCam::ContinueSave(int steps)
{
    for (int i = 0; i < steps; ++i)
        eventThread_.Queue([this] { SaveStep(); });
}

bool SimulatedJCam::IsSaving() const
{
    std::lock_guard guard(lock_);
    return save_ != nullptr;
}

void SimulatedJCam::StartSave(const std::string& path)
{
    std::vector<std::string> fields;
    {
        const std::string range = Param(kSaveRangeParam);
        size_t pos = 0;
        while (pos < range.size()) {
            const size_t end = std::min(range.find(' ', pos), range.size());
            if (end > pos)
                fields.push_back(range.substr(pos, end - pos));
            pos = end + 1;
        }
    }
    auto job = std::make_unique<SaveJob>();
    if (fields.size() >= 3) {
        job->first = static_cast<int32_t>(std::strtol(fields[1].c_str(), nullptr, 10));
        job->last = static_cast<int32_t>(std::strtol(fields[2].c_str(), nullptr, 10));
    }
    job->next = job->first;
    tvrs::Header header;
    header.format = tvrs::PixelFormat::Bgr24;
    bool held = false;
    {
        std::lock_guard guard(lock_);
        header.width = saveWidth_;
        header.height = saveHeight_;
        saveStopRequested_ = false;
        held = saveHeld_;
    }
    header.recordingId = static_cast<uint64_t>(std::hash<std::string>{}(path));
    job->frameBytes = header.FrameBytes();
    job->writer = std::make_unique<tvrs::ContainerWriter>(path, header);
    const uint64_t frames = job->last >= job->first ? static_cast<uint64_t>(job->last - job->first + 1) : 0;
    {
        std::lock_guard guard(lock_);
        save_ = std::move(job);
    }
    events_.Fire(kSaveStartedEvent, {com::Variant(std::to_string(frames * header.FrameBytes()))});
    // The first step always runs; a held save waits for the rest.
    SaveStep();
    if (!held) {
        while (IsSaving())
            SaveStep();
    }
}

void SimulatedJCam::SaveStep()
{
    SaveJob* job = nullptr;
    bool stop = false;
    bool connected = false;
    JCamSimFaults faults;
    {
        std::lock_guard guard(lock_);
        job = save_.get();
        stop = saveStopRequested_;
        connected = connected_;
        faults = faults_;
    }
    if (job == nullptr)
        return;
    if (!connected) {
        // The camera is gone: no end of the save is reported.
        EndSave(false);
        return;
    }
    if (stop) {
        EndSave(false);
        events_.Fire(kSaveEndEvent, {});
        return;
    }
    if (job->written == faults.disconnectAfterSavedFrames) {
        {
            std::lock_guard guard(lock_);
            connected_ = false;
        }
        EndSave(false);
        events_.Fire(kDisconnectedEvent, {com::Variant(int32_t{0})});
        return;
    }
    if (job->written == faults.diskFullAfterSavedFrames) {
        EndSave(false);
        events_.Fire(kDrpErrorEvent, {com::Variant(kDiskErrorType), com::Variant(kDiskFullNumber)});
        events_.Fire(kSaveEndEvent, {});
        return;
    }
    if (job->next > job->last) {
        EndSave(true);
        events_.Fire(kSaveEndEvent, {});
        return;
    }
    // Each frame's bytes carry its number, so a reader can tell frames apart.
    std::vector<std::byte> pixels(job->frameBytes, static_cast<std::byte>(job->next & 0xFF));
    tvrs::IndexEntry entry;
    entry.frame = job->next;
    if (!job->writer->AddFrame(entry, pixels)) {
        EndSave(false);
        events_.Fire(kSaveEndEvent, {});
        return;
    }
    ++job->next;
    ++job->written;
    events_.Fire(kSavingEvent, {com::Variant(std::to_string(job->frameBytes))});
}

void SimulatedJCam::EndSave(bool complete)
{
    std::unique_ptr<SaveJob> job;
    {
        std::lock_guard guard(lock_);
        job = std::move(save_);
    }
    if (job && complete) {
        tvrs::BlockRecord block;
        block.number = 0;
        block.first = job->first;
        block.last = job->last;
        job->writer->Finish({}, {block});
    }
    // A writer let go without its end removes what it staged.
}

SimulatedJCamInstaller::SimulatedJCamInstaller(JCamSimFaults faults) : faults_(std::move(faults))
{
    registration_ = std::make_unique<com::ClassRegistration>(SimulatedJCamClsid(), camsdk::kJCamProgId, [this] {
        std::lock_guard guard(lock_);
        auto camera = std::make_shared<SimulatedJCam>(faults_);
        cameras_.push_back(camera);
        return std::static_pointer_cast<com::IUnknown>(camera);
    });
}

SimulatedJCamInstaller::~SimulatedJCamInstaller()
{
    registration_.reset();
}

std::vector<std::shared_ptr<SimulatedJCam>> SimulatedJCamInstaller::Cameras() const
{
    std::lock_guard guard(lock_);
    return cameras_;
}

} // namespace camsim
