#pragma once

// One answer of a camera to the device search: 44 bytes, multi-byte numbers
// big-endian on the wire. Held in host byte order with the device type as a
// text of up to 4 characters. CPzAcpReply carries the sixth generation's
// magic "AD6R", CBzAcpReply the fifth's "ADRR"; they differ in nothing else.
//
//   0 magic (4)     4 status (2, must be 1)   6 device type (4, NUL-padded)
//  10 CID (2)      12 connection flag (1)    16 IPv4 address (4, wire order)
//  32 command port 34 TVR port  36 live port (2 each)
//  39 unit count (1, 1 to 8)    40 slot word (4: kind of slot i in bits 4i..4i+3)

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace camsdk {

inline constexpr size_t kAcpReplySize = 44;

class AcpReply {
public:
    virtual ~AcpReply() = default;

    // The inverse of Decode for sending a reply: null when the magic is not
    // this reply's or the CID, the address or a port is 0; else the 44 bytes
    // in out (the numbers swapped to wire order when swap is set) and out.
    uint8_t* Encode(std::span<uint8_t, kAcpReplySize> out, bool swap) const;
    // Takes 44 bytes (swapping the numbers from wire order when swap is set):
    // -1 for another magic, -1 for a unit count outside 1 to 8, -1 for a
    // status other than 1, else 0.
    int Decode(std::span<const uint8_t, kAcpReplySize> source, bool swap);
    // The 4-bit kind of slot 0 to 7; 0 for slot 8 and above.
    int GetSlotKind(uint16_t slot) const;

    std::string Magic() const { return std::string(reinterpret_cast<const char*>(bytes_.data()), 4); }
    uint16_t Status() const { return Get16(4); }
    const std::string& DeviceType() const { return type_; }
    uint16_t Cid() const { return Get16(10); }
    bool Connected() const { return bytes_[12] == 1; }
    // Bytes 16 to 19 in wire order.
    std::array<uint8_t, 4> Address() const { return {bytes_[16], bytes_[17], bytes_[18], bytes_[19]}; }
    uint16_t CommandPort() const { return Get16(32); }
    uint16_t TvrPort() const { return Get16(34); }
    uint16_t LivePort() const { return Get16(36); }
    uint8_t UnitCount() const { return bytes_[39]; }
    uint32_t SlotWord() const;

    // For stand-ins that answer searches.
    void SetStatus(uint16_t status) { Set16(4, status); }
    void SetDeviceType(const std::string& type);
    void SetCid(uint16_t cid) { Set16(10, cid); }
    void SetConnectionFlag(uint8_t flag) { bytes_[12] = flag; }
    void SetAddress(std::array<uint8_t, 4> address);
    void SetPorts(uint16_t command, uint16_t tvr, uint16_t live);
    void SetUnits(uint8_t count, uint32_t slotWord);
    // Writes another magic into the bytes; the reply still accepts and
    // sends only its own.
    void SetMagic(const char (&magic)[5]);

protected:
    // A new reply: the magic, status 1, one unit, slot word 1, zeros.
    explicit AcpReply(const char (&magic)[5]);

private:
    uint16_t Get16(size_t offset) const;
    void Set16(size_t offset, uint16_t value);

    std::array<char, 4> magic_;
    std::array<uint8_t, kAcpReplySize> bytes_{};
    std::string type_;
};

class CPzAcpReply : public AcpReply {
public:
    CPzAcpReply() : AcpReply("AD6R") {}
};

class CBzAcpReply : public AcpReply {
public:
    CBzAcpReply() : AcpReply("ADRR") {}
};

} // namespace camsdk
