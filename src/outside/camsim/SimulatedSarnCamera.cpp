#include "outside/camsim/SimulatedSarnCamera.h"

#include <algorithm>
#include <cstring>

#include "camera/sdk/SarnCtrlTables.h"
#include "camera/sdk/SarnEventInterfaces.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComException.h"
#include "platform/com/ParamTypes.h"

namespace camsim {

namespace {

std::span<const camsdk::DispatchMember> MembersOf(camsdk::SarnGeneration generation)
{
    if (generation == camsdk::SarnGeneration::V7)
        return camsdk::kSarnV7Members;
    if (generation == camsdk::SarnGeneration::V6)
        return camsdk::kSarnV6Members;
    return camsdk::kSarnV5Members;
}

const com::IID& EventsIidOf(camsdk::SarnGeneration generation)
{
    if (generation == camsdk::SarnGeneration::V7)
        return camsdk::kSarnV7EventsIid;
    if (generation == camsdk::SarnGeneration::V6)
        return camsdk::kSarnV6EventsIid;
    return camsdk::kSarnV5EventsIid;
}

const com::CLSID kSimV5Clsid = *com::Guid::Parse("{5E0B7A35-2C4D-4F6E-8A19-3D7C5B2E9F60}");
const com::CLSID kSimV5ExClsid = *com::Guid::Parse("{5E0B7A36-2C4D-4F6E-8A19-3D7C5B2E9F60}");
const com::CLSID kSimV6Clsid = *com::Guid::Parse("{5E0B7A31-2C4D-4F6E-8A19-3D7C5B2E9F60}");
const com::CLSID kSimV6ExClsid = *com::Guid::Parse("{5E0B7A32-2C4D-4F6E-8A19-3D7C5B2E9F60}");
const com::CLSID kSimV7Clsid = *com::Guid::Parse("{5E0B7A33-2C4D-4F6E-8A19-3D7C5B2E9F60}");
const com::CLSID kSimV7ExClsid = *com::Guid::Parse("{5E0B7A34-2C4D-4F6E-8A19-3D7C5B2E9F60}");

} // namespace

SimulatedSarnCamera::SimulatedSarnCamera(camsdk::SarnGeneration generation, bool extended, SimFaults faults,
                                         std::shared_ptr<const SimSearchRecords> search)
    : generation_(generation), extended_(extended), faults_(std::move(faults)), search_(std::move(search)),
      events_(EventsIidOf(generation))
{
    for (const camsdk::DispatchMember& row : MembersOf(generation)) {
        std::vector<com::VARTYPE> params;
        for (const uint8_t code : row.Params())
            params.push_back(com::detail::TypeOfCode(code));
        AddMember(row.dispid, row.Flags(), std::move(params),
                  [this, row](std::span<com::Variant> args, com::Variant& result) { Answer(row, args, result); });
    }
}

SimulatedSarnCamera::~SimulatedSarnCamera()
{
    std::shared_ptr<SimCameraNode> model;
    {
        std::lock_guard lock(lock_);
        model = model_;
    }
    if (model) {
        // No event of the model may reach a camera that is going.
        model->SetSink(nullptr);
        model->SetDisconnectSink(nullptr);
        model->SetSaveSink(nullptr);
        model->Drain();
    }
    eventThread_.Stop();
}

void SimulatedSarnCamera::UseModel(std::shared_ptr<SimCameraNode> model)
{
    model->SetSink([this](int16_t, int32_t code, int32_t result) {
        Raise(4, {com::Variant(static_cast<int16_t>(code)), com::Variant(result), com::Variant(int32_t{0})});
    });
    model->SetDisconnectSink([this] { Raise(2, {com::Variant(int32_t{0})}); });
    // The model's save notices are the camera's events 11 to 13.
    model->SetSaveSink([this](int32_t event, const std::string& text) {
        if (event == 13)
            Raise(13, {});
        else
            Raise(event, {com::Variant(text)});
    });
    std::lock_guard lock(lock_);
    model_ = std::move(model);
}

com::HRESULT SimulatedSarnCamera::Invoke(com::DISPID dispid, com::DispatchFlags flags, std::span<com::Variant> args,
                                         com::Variant* result, com::ExcepInfo* excepInfo)
{
    return DispatchObject::Invoke(dispid, flags, args, result, excepInfo);
}

com::ConnectionPoint* SimulatedSarnCamera::FindConnectionPoint(const com::IID& iid)
{
    return iid == events_.Iid() ? &events_ : nullptr;
}

void SimulatedSarnCamera::Answer(const camsdk::DispatchMember& row, std::span<com::Variant> args,
                                 com::Variant& result)
{
    {
        std::lock_guard lock(lock_);
        // Blobs are the caller's memory for the call only: the record keeps
        // their bytes.
        std::vector<com::Variant> recorded;
        for (const com::Variant& arg : args) {
            if (arg.Type() == com::VT_BLOB) {
                const std::span<std::byte> blob = arg.Blob();
                recorded.emplace_back(std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(blob.data()),
                                                           reinterpret_cast<const uint8_t*>(blob.data()) + blob.size()));
            } else {
                recorded.push_back(arg);
            }
        }
        calls_.push_back({row.dispid, row.kind, std::move(recorded)});
    }
    if (row.kind == camsdk::MemberKind::Get && row.dispid == 1) {
        const char* name = generation_ == camsdk::SarnGeneration::V7   ? "SimulatedSarn V7"
                           : generation_ == camsdk::SarnGeneration::V6 ? "SimulatedSarn V6"
                                                                       : "SimulatedSarn V5";
        result = com::Variant(std::string(name));
        return;
    }
    if (row.kind == camsdk::MemberKind::Put) {
        SetProperty(row.dispid, args[0]);
        return;
    }
    if (row.kind == camsdk::MemberKind::Get) {
        std::lock_guard lock(lock_);
        const auto found = properties_.find(row.dispid);
        result = found != properties_.end() ? found->second : com::Variant(int32_t{0});
        result.ChangeType(row.result);
        return;
    }
    std::shared_ptr<SimCameraNode> model;
    {
        std::lock_guard lock(lock_);
        model = model_;
    }
    if (model && AnswerFromModel(*model, row, args, result))
        return;
    switch (row.dispid) {
    case 2:
        if (faults_.refuseConnect)
            throw com::DispatchException("The camera refused the connection.");
        Raise(1, {com::Variant(faults_.connectResult)});
        break;
    case 3: Raise(2, {com::Variant(int32_t{0})}); break;
    case 11: result = com::Variant(ParamText(args[0].I2())); return;
    case 12:
    case 13:
        if (faults_.fixedParams.count(args[0].I2()) == 0)
            SetParamText(args[0].I2(), args[1].Bstr());
        Complete(args[0].I2());
        break;
    case 73: {
        uint32_t count = 0;
        std::span<std::byte> buffer = args[1].Blob();
        if (search_ != nullptr) {
            const auto found = search_->find(args[0].Bstr());
            if (found != search_->end()) {
                for (const std::vector<std::byte>& record : found->second) {
                    const size_t at = count * record.size();
                    if (count >= args[2].UI4() || at + record.size() > buffer.size())
                        break;
                    std::copy(record.begin(), record.end(), buffer.begin() + static_cast<std::ptrdiff_t>(at));
                    ++count;
                }
            }
        }
        if (args[3].RefTarget() != nullptr)
            *args[3].RefTarget() = com::Variant(count);
        result = com::Variant(uint32_t{0});
        return;
    }
    case 100: {
        uint32_t count = 0;
        std::span<std::byte> buffer = args[1].Blob();
        if (search_ != nullptr) {
            const auto found = search_->find(args[0].Bstr());
            if (found != search_->end()) {
                for (const std::vector<std::byte>& record : found->second) {
                    const size_t at = count * args[2].UI4();
                    if (count >= args[3].UI4() || at + record.size() > buffer.size())
                        break;
                    std::copy(record.begin(), record.end(), buffer.begin() + static_cast<std::ptrdiff_t>(at));
                    ++count;
                }
            }
        }
        result = com::Variant(count);
        return;
    }
    case 76: {
        std::span<std::byte> area = args[5].Blob();
        const uint32_t words[3] = {0, 1, 2};
        std::memcpy(area.data(), words, std::min(area.size(), sizeof words));
        break;
    }
    default: break;
    }
    if (row.result == com::VT_BSTR) {
        result = com::Variant(std::string());
    } else if (row.result != com::VT_EMPTY) {
        result = com::Variant(int32_t{0});
        result.ChangeType(row.result);
    }
}

bool SimulatedSarnCamera::AnswerFromModel(SimCameraNode& model, const camsdk::DispatchMember& row,
                                          std::span<com::Variant> args, com::Variant& result)
{
    switch (row.dispid) {
    case 11: {
        std::string text;
        model.Read(args[0].I2(), text);
        result = com::Variant(text);
        return true;
    }
    case 12:
    case 13:
        model.Write(args[0].I2(), args[1].Bstr());
        result = com::Variant(int32_t{0});
        return true;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        model.Command(row.dispid - 3);
        result = com::Variant(int32_t{0});
        return true;
    case 14:
        model.Command(0);
        result = com::Variant(int32_t{0});
        return true;
    case 74:
    case 75: return AnswerRegister(model, row, args, result);
    default: return false;
    }
}

void SimulatedSarnCamera::Complete(int16_t id)
{
    if (faults_.silentParams.count(id) != 0)
        return;
    int completion = 0;
    {
        std::lock_guard lock(lock_);
        completion = ++completions_;
    }
    if (faults_.disconnectAtCompletion == completion) {
        Raise(2, {com::Variant(int32_t{0})});
        return;
    }
    const int32_t result = faults_.refusedParams.count(id) != 0 ? faults_.refusedResult : 0;
    Raise(4, {com::Variant(id), com::Variant(result), com::Variant(int32_t{0})});
}

void SimulatedSarnCamera::Raise(com::DISPID dispid, std::vector<com::Variant> args)
{
    eventThread_.Queue([this, dispid, args = std::move(args)] { events_.Fire(dispid, args); });
}

void SimulatedSarnCamera::RaiseLiveFrame(const std::string& status, std::vector<std::byte> image)
{
    auto bytes = std::make_shared<std::vector<std::byte>>(std::move(image));
    eventThread_.Queue(
        [this, status, bytes] { events_.Fire(10, {com::Variant(status), com::Variant(std::span(*bytes))}); });
}

void SimulatedSarnCamera::RaiseImage(std::vector<std::byte> image)
{
    auto bytes = std::make_shared<std::vector<std::byte>>(std::move(image));
    eventThread_.Queue([this, bytes] { events_.Fire(22, {com::Variant(std::span(*bytes))}); });
}

void SimulatedSarnCamera::Drain()
{
    eventThread_.Drain();
}

std::vector<SimCall> SimulatedSarnCamera::Calls() const
{
    std::lock_guard lock(lock_);
    return calls_;
}

std::vector<SimCall> SimulatedSarnCamera::CallsOf(com::DISPID dispid) const
{
    std::vector<SimCall> calls;
    for (SimCall& call : Calls()) {
        if (call.dispid == dispid)
            calls.push_back(std::move(call));
    }
    return calls;
}

void SimulatedSarnCamera::SetParamText(int16_t id, const std::string& text)
{
    std::lock_guard lock(lock_);
    params_[id] = text;
}

std::string SimulatedSarnCamera::ParamText(int16_t id) const
{
    std::lock_guard lock(lock_);
    if (const auto fixed = faults_.fixedParams.find(id); fixed != faults_.fixedParams.end())
        return fixed->second;
    const auto found = params_.find(id);
    return found != params_.end() ? found->second : std::string();
}

void SimulatedSarnCamera::SetProperty(com::DISPID dispid, const com::Variant& value)
{
    std::lock_guard lock(lock_);
    properties_[dispid] = value;
}

SimulatedCameraInstaller::SimulatedCameraInstaller(camsdk::SarnGeneration generation, SimFaults faults)
    : generation_(generation), faults_(std::move(faults)), search_(std::make_shared<SimSearchRecords>())
{
    const bool v7 = generation == camsdk::SarnGeneration::V7;
    const bool v6 = generation == camsdk::SarnGeneration::V6;
    registrations_.push_back(std::make_unique<com::ClassRegistration>(
        v7 ? kSimV7Clsid : (v6 ? kSimV6Clsid : kSimV5Clsid), camsdk::SarnControlProgId(generation, false),
        [this] { return Create(false); }));
    registrations_.push_back(std::make_unique<com::ClassRegistration>(
        v7 ? kSimV7ExClsid : (v6 ? kSimV6ExClsid : kSimV5ExClsid), camsdk::SarnControlProgId(generation, true),
        [this] { return Create(true); }));
}

SimulatedCameraInstaller::~SimulatedCameraInstaller()
{
    registrations_.clear();
    std::vector<std::shared_ptr<SimulatedSarnCamera>> cameras;
    {
        std::lock_guard lock(lock_);
        cameras.swap(cameras_);
    }
}

std::shared_ptr<com::IUnknown> SimulatedCameraInstaller::Create(bool extended)
{
    std::lock_guard lock(lock_);
    auto camera = std::make_shared<SimulatedSarnCamera>(generation_, extended, faults_, search_);
    if (!models_.empty()) {
        camera->UseModel(models_.front());
        models_.pop_front();
    }
    cameras_.push_back(camera);
    return camera;
}

std::vector<std::shared_ptr<SimulatedSarnCamera>> SimulatedCameraInstaller::Cameras() const
{
    std::lock_guard lock(lock_);
    return cameras_;
}

std::shared_ptr<SimulatedSarnCamera> SimulatedCameraInstaller::Camera(size_t index) const
{
    std::lock_guard lock(lock_);
    return index < cameras_.size() ? cameras_[index] : nullptr;
}

void SimulatedCameraInstaller::SetFaults(const SimFaults& faults)
{
    std::lock_guard lock(lock_);
    faults_ = faults;
}

void SimulatedCameraInstaller::SetModels(std::vector<std::shared_ptr<SimCameraNode>> models)
{
    std::lock_guard lock(lock_);
    models_.assign(models.begin(), models.end());
}

void SimulatedCameraInstaller::SetSearchRecords(SimSearchRecords records)
{
    std::lock_guard lock(lock_);
    search_ = std::make_shared<SimSearchRecords>(std::move(records));
}

} // namespace camsim
