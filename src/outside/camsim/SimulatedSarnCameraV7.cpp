#include "outside/camsim/SimulatedSarnCamera.h"

#include <algorithm>
#include <cstdio>

#include "camera/sdk/V7SearchRecords.h"
#include "platform/com/ComException.h"

// What only the seventh-generation camera does: its registers, the two
// events of its own and the records its search finds.

namespace camsim {

namespace {

constexpr size_t kMacAt = 10;
constexpr size_t kIpAt = 24;
constexpr size_t kTypeAt = 68;
constexpr size_t kNameAt = 72;
constexpr size_t kNameRoom = 142;
constexpr size_t kConnectedAt = 214;

void PutIp(std::span<std::byte> record, const std::string& ip)
{
    unsigned octets[4] = {0, 0, 0, 0};
    std::sscanf(ip.c_str(), "%u.%u.%u.%u", &octets[0], &octets[1], &octets[2], &octets[3]);
    for (size_t k = 0; k < 4; ++k)
        record[kIpAt + k] = std::byte{static_cast<unsigned char>(octets[k] & 0xFF)};
}

void PutText(std::span<std::byte> record, size_t at, const std::string& text, size_t room)
{
    const size_t n = std::min(text.size(), room);
    for (size_t k = 0; k < n; ++k)
        record[at + k] = std::byte{static_cast<unsigned char>(text[k])};
}

} // namespace

std::vector<std::byte> V7SearchRecordOf(const SimV7Device& device, bool extended)
{
    std::vector<std::byte> record(extended ? camsdk::kV7ExtendedRecordSize : camsdk::kV7InfoRecordSize);
    const std::span<std::byte> info =
        std::span(record).subspan(extended ? camsdk::kV7InfoInExtended : 0, camsdk::kV7InfoRecordSize);
    for (size_t k = 0; k < 6; ++k)
        info[kMacAt + k] = std::byte{device.mac[k]};
    PutIp(info, device.ip);
    PutText(info, kTypeAt, device.typeCode, 4);
    // The name stays NUL-terminated within its room.
    PutText(info, kNameAt, device.name, kNameRoom - 1);
    info[kConnectedAt] = std::byte{static_cast<unsigned char>(device.connected ? 1 : 0)};
    return record;
}

void SimulatedCameraInstaller::PlaceV7Device(const std::string& adapterAddress, const SimV7Device& device,
                                             bool extended)
{
    std::lock_guard lock(lock_);
    auto records = std::make_shared<SimSearchRecords>(*search_);
    (*records)[adapterAddress].push_back(V7SearchRecordOf(device, extended));
    search_ = std::move(records);
}

bool SimulatedSarnCamera::AnswerRegister(SimCameraNode& model, const camsdk::DispatchMember& row,
                                         std::span<com::Variant> args, com::Variant& result)
{
    uint32_t code = 0;
    try {
        if (row.dispid == 74) {
            code = model.WriteRegister(args[0].UI4(), args[1].UI4());
        } else {
            uint32_t value = 0;
            code = model.ReadRegister(args[0].UI4(), value);
            if (code == 0 && args[1].RefTarget() != nullptr)
                *args[1].RefTarget() = com::Variant(value);
        }
    } catch (const SimRegisterFault& fault) {
        throw com::DispatchException(fault.what());
    }
    result = com::Variant(code);
    return true;
}

void SimulatedSarnCamera::RaiseAcquisitionNotice(uint32_t first, uint32_t second, uint32_t third, int32_t fourth)
{
    Raise(23, {com::Variant(first), com::Variant(second), com::Variant(third), com::Variant(fourth)});
}

void SimulatedSarnCamera::RaiseControlTaken(int32_t result)
{
    Raise(24, {com::Variant(result)});
}

} // namespace camsim
