#pragma once

// A value handed to and returned from automation objects (the VARIANT role).
// The type tag keeps the exact automation type (VT_I2 and VT_UI2 stay apart),
// because the objects' interfaces are fixed per type. Text is UTF-8. A
// by-reference slot points at a Variant owned by the caller, which the callee
// may overwrite; a blob is a view of caller memory, valid for the call only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/com/HResult.h"

namespace com {

using VARTYPE = uint16_t;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;
inline constexpr VARTYPE VT_UI1 = 17;
inline constexpr VARTYPE VT_UI2 = 18;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_I8 = 20;
inline constexpr VARTYPE VT_UI8 = 21;
// Caller memory passed by address (a frame buffer, a table, a record).
inline constexpr VARTYPE VT_BLOB = 65;
inline constexpr VARTYPE VT_ARRAY = 0x2000;
inline constexpr VARTYPE VT_BYREF = 0x4000;

class IDispatch;

class Variant {
public:
    Variant() = default;
    Variant(int16_t v);
    Variant(uint16_t v);
    Variant(int32_t v);
    Variant(uint32_t v);
    Variant(int64_t v);
    Variant(uint64_t v);
    Variant(uint8_t v);
    Variant(float v);
    Variant(double v);
    Variant(bool v);
    Variant(std::string v);
    Variant(std::string_view v);
    // A null pointer gives an empty text, as a null BSTR reads.
    Variant(const char* v);
    Variant(std::shared_ptr<IDispatch> v);
    // VT_ARRAY | VT_UI1.
    Variant(std::vector<uint8_t> v);
    // VT_ARRAY | VT_VARIANT.
    Variant(std::vector<Variant> v);
    // VT_BLOB.
    Variant(std::span<std::byte> v);
    // Keeps a stray pointer from turning into a bool.
    Variant(const void*) = delete;

    // A by-reference slot of the given type (without VT_BYREF) pointing at
    // target; target may be null when the caller passes no variable.
    static Variant Ref(Variant* target, VARTYPE type);

    // VT_BYREF | the target's type for a by-reference slot.
    VARTYPE Type() const;
    bool IsEmpty() const { return Type() == VT_EMPTY; }
    bool IsByRef() const { return vt_ == VT_BYREF; }
    // The caller's variable of a by-reference slot; null otherwise.
    Variant* RefTarget() const;
    // The value a by-reference slot points at (an empty one for a null
    // target), or this value itself.
    const Variant& Deref() const;

    // Typed reads. They look through a by-reference slot and throw
    // std::bad_variant_access when the type is not exactly the one named.
    int16_t I2() const;
    int32_t I4() const;
    float R4() const;
    double R8() const;
    bool Bool() const;
    uint8_t UI1() const;
    uint16_t UI2() const;
    uint32_t UI4() const;
    int64_t I8() const;
    uint64_t UI8() const;
    const std::string& Bstr() const;
    const std::shared_ptr<IDispatch>& Dispatch() const;
    const std::vector<uint8_t>& Bytes() const;
    std::vector<uint8_t>& Bytes();
    const std::vector<Variant>& Array() const;
    std::vector<Variant>& Array();
    std::span<std::byte> Blob() const;

    // Converts in place as VariantChangeType does without flags: numbers
    // between widths (reals rounded half to even; DISP_E_OVERFLOW when out
    // of range), text to and from numbers by "C" rules whatever the locale,
    // booleans as -1 and 0 (text "True"/"False" read too), empty as 0 or "".
    // A by-reference slot is replaced by its converted value. On failure
    // (DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW, DISP_E_BADVARTYPE) the value is
    // left as it was.
    HRESULT ChangeType(VARTYPE type);

    // Same type and value; arrays compare element by element, objects,
    // blobs and by-reference slots by what they point at.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    // Integers are kept widened (signed in int64_t, unsigned in uint64_t,
    // VT_BOOL as -1/0 in int64_t) and reals in double; vt_ says which.
    struct BlobView {
        std::byte* data = nullptr;
        size_t size = 0;
        friend bool operator==(const BlobView&, const BlobView&) = default;
    };
    using Storage = std::variant<std::monostate, int64_t, uint64_t, double, std::string, std::shared_ptr<IDispatch>,
                                 std::vector<uint8_t>, std::vector<Variant>, BlobView, Variant*>;

    Variant(VARTYPE vt, Storage value) : vt_(vt), value_(std::move(value)) {}
    const Variant& Checked(VARTYPE type) const;

    VARTYPE vt_ = VT_EMPTY;
    VARTYPE refType_ = VT_EMPTY;
    Storage value_;
};

} // namespace com
