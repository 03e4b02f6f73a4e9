#include "camera/sdk/AcpReply.h"

#include <algorithm>
#include <cstring>

namespace camsdk {

namespace {

// The numbers of the reply: 16-bit ones, then the 32-bit slot word.
constexpr size_t kShortFields[] = {4, 10, 32, 34, 36};
constexpr size_t kSlotWordOffset = 40;

void SwapNumbers(std::array<uint8_t, kAcpReplySize>& bytes)
{
    for (size_t offset : kShortFields)
        std::swap(bytes[offset], bytes[offset + 1]);
    std::reverse(bytes.begin() + kSlotWordOffset, bytes.begin() + kSlotWordOffset + 4);
}

} // namespace

AcpReply::AcpReply(const char (&magic)[5])
{
    std::memcpy(magic_.data(), magic, 4);
    SetMagic(magic);
    SetStatus(1);
    SetUnits(1, 1);
}

void AcpReply::SetMagic(const char (&magic)[5])
{
    std::memcpy(bytes_.data(), magic, 4);
}

uint16_t AcpReply::Get16(size_t offset) const
{
    uint16_t value = 0;
    std::memcpy(&value, bytes_.data() + offset, 2);
    return value;
}

void AcpReply::Set16(size_t offset, uint16_t value)
{
    std::memcpy(bytes_.data() + offset, &value, 2);
}

uint32_t AcpReply::SlotWord() const
{
    uint32_t value = 0;
    std::memcpy(&value, bytes_.data() + kSlotWordOffset, 4);
    return value;
}

void AcpReply::SetDeviceType(const std::string& type)
{
    std::fill(bytes_.begin() + 6, bytes_.begin() + 10, 0);
    std::memcpy(bytes_.data() + 6, type.data(), std::min<size_t>(type.size(), 4));
    type_ = std::string(reinterpret_cast<const char*>(bytes_.data() + 6), std::min<size_t>(type.size(), 4));
}

void AcpReply::SetAddress(std::array<uint8_t, 4> address)
{
    std::copy(address.begin(), address.end(), bytes_.begin() + 16);
}

void AcpReply::SetPorts(uint16_t command, uint16_t tvr, uint16_t live)
{
    Set16(32, command);
    Set16(34, tvr);
    Set16(36, live);
}

void AcpReply::SetUnits(uint8_t count, uint32_t slotWord)
{
    bytes_[39] = count;
    std::memcpy(bytes_.data() + kSlotWordOffset, &slotWord, 4);
}

int AcpReply::GetSlotKind(uint16_t slot) const
{
    return slot < 8 ? static_cast<int>((SlotWord() >> (4 * slot)) & 0xF) : 0;
}

int AcpReply::Decode(std::span<const uint8_t, kAcpReplySize> source, bool swap)
{
    std::array<uint8_t, kAcpReplySize> bytes;
    std::copy(source.begin(), source.end(), bytes.begin());
    if (swap)
        SwapNumbers(bytes);
    bytes_ = bytes;
    const char* type = reinterpret_cast<const char*>(bytes_.data() + 6);
    type_ = std::string(type, strnlen(type, 4));
    if (std::memcmp(bytes_.data(), magic_.data(), 4) != 0)
        return -1;
    if (UnitCount() < 1 || UnitCount() > 8)
        return -1;
    return Status() == 1 ? 0 : -1;
}

uint8_t* AcpReply::Encode(std::span<uint8_t, kAcpReplySize> out, bool swap) const
{
    if (std::memcmp(bytes_.data(), magic_.data(), 4) != 0)
        return nullptr;
    uint32_t address = 0;
    std::memcpy(&address, bytes_.data() + 16, 4);
    if (Cid() == 0 || address == 0 || CommandPort() == 0 || TvrPort() == 0 || LivePort() == 0)
        return nullptr;
    std::array<uint8_t, kAcpReplySize> bytes = bytes_;
    if (swap)
        SwapNumbers(bytes);
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out.data();
}

} // namespace camsdk
