#pragma once

// Parameter-description bytes of typed dispatch calls, one per argument, as
// the interface tables of outside components give them (0x02 for a 16-bit
// integer, 0x43 for a 32-bit integer by reference, ...), and how a C++
// argument becomes the Variant the object receives.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/com/ComException.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/com/VariantBool.h"

namespace com {

// By value. VTS_BSTR takes narrow (UTF-8) text: const char*, std::string or
// std::string_view; 0x08 is read the same way. The numbers take any
// arithmetic value, cast to their width as a C vararg would be.
inline constexpr uint8_t VTS_I2 = 0x02;
inline constexpr uint8_t VTS_I4 = 0x03;
inline constexpr uint8_t VTS_R4 = 0x04;
inline constexpr uint8_t VTS_R8 = 0x05;
inline constexpr uint8_t VTS_DISPATCH = 0x09;
inline constexpr uint8_t VTS_BOOL = 0x0B;
inline constexpr uint8_t VTS_VARIANT = 0x0C;
inline constexpr uint8_t VTS_BSTR = 0x0E;
inline constexpr uint8_t VTS_UI1 = 0x11;
inline constexpr uint8_t VTS_UI2 = 0x12;
inline constexpr uint8_t VTS_UI4 = 0x13;
inline constexpr uint8_t VTS_I8 = 0x14;
inline constexpr uint8_t VTS_UI8 = 0x15;
// Caller memory the object reads or writes during the call (where a raw
// address was passed before): a std::span<std::byte>, or any contiguous
// container or span of plain values, such as a frame buffer or a table of
// 16-bit entries. The object receives a VT_BLOB.
inline constexpr uint8_t VTS_BLOB = 0x41;

// By reference: a pointer to the caller's variable of exactly the type
// named (int16_t*, int32_t*, float*, double*, std::string*,
// std::shared_ptr<IDispatch>*, bool*, Variant*, uint8_t*, uint16_t*,
// uint32_t*, int64_t*, uint64_t*, VARIANT_BOOL* for VTS_PBOOL as well as
// bool*), or a null pointer. The object sees a
// slot holding the variable's value and whatever it writes there is
// stored back when the call succeeds. 0x4E is read as VTS_PBSTR.
inline constexpr uint8_t VTS_PI2 = 0x42;
inline constexpr uint8_t VTS_PI4 = 0x43;
inline constexpr uint8_t VTS_PR4 = 0x44;
inline constexpr uint8_t VTS_PR8 = 0x45;
inline constexpr uint8_t VTS_PBSTR = 0x48;
inline constexpr uint8_t VTS_PDISPATCH = 0x49;
inline constexpr uint8_t VTS_PBOOL = 0x4B;
inline constexpr uint8_t VTS_PVARIANT = 0x4C;
inline constexpr uint8_t VTS_PUI1 = 0x51;
inline constexpr uint8_t VTS_PUI2 = 0x52;
inline constexpr uint8_t VTS_PUI4 = 0x53;
inline constexpr uint8_t VTS_PI8 = 0x54;
inline constexpr uint8_t VTS_PUI8 = 0x55;

// The description bytes of one call: {VTS_I2, VTS_BSTR}, or a span over a
// constant table.
class ParamTypes {
public:
    static constexpr size_t kMaxParams = 32;

    ParamTypes() = default;
    ParamTypes(std::initializer_list<uint8_t> codes) { Assign(codes.begin(), codes.size()); }
    ParamTypes(std::span<const uint8_t> codes) { Assign(codes.data(), codes.size()); }

    size_t size() const { return count_; }
    uint8_t operator[](size_t i) const { return codes_[i]; }

private:
    void Assign(const uint8_t* codes, size_t count)
    {
        if (count > kMaxParams)
            throw std::invalid_argument("too many dispatch parameters");
        for (size_t i = 0; i < count; ++i)
            codes_[i] = codes[i];
        count_ = count;
    }

    std::array<uint8_t, kMaxParams> codes_{};
    size_t count_ = 0;
};

namespace detail {

// The automation type a C++ value travels as; 0xFFFF for none.
template <class T>
constexpr VARTYPE TypeOf()
{
    if constexpr (std::is_same_v<T, int16_t>)
        return VT_I2;
    else if constexpr (std::is_same_v<T, int32_t>)
        return VT_I4;
    else if constexpr (std::is_same_v<T, float>)
        return VT_R4;
    else if constexpr (std::is_same_v<T, double>)
        return VT_R8;
    else if constexpr (std::is_same_v<T, std::string>)
        return VT_BSTR;
    else if constexpr (std::is_same_v<T, std::shared_ptr<IDispatch>>)
        return VT_DISPATCH;
    else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, VARIANT_BOOL>)
        return VT_BOOL;
    else if constexpr (std::is_same_v<T, Variant>)
        return VT_VARIANT;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return VT_UI1;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return VT_UI2;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return VT_UI4;
    else if constexpr (std::is_same_v<T, int64_t>)
        return VT_I8;
    else if constexpr (std::is_same_v<T, uint64_t>)
        return VT_UI8;
    else if constexpr (std::is_same_v<T, std::vector<uint8_t>>)
        return VT_ARRAY | VT_UI1;
    else if constexpr (std::is_same_v<T, std::vector<Variant>>)
        return VT_ARRAY | VT_VARIANT;
    else
        return 0xFFFF;
}

// The automation type a description byte stands for (VT_BYREF added for a
// by-reference one); 0xFFFF for an unknown byte.
VARTYPE TypeOfCode(uint8_t code);

[[noreturn]] void ThrowBadArgument(size_t index, uint8_t code);

// Moves the value of v, already of type TypeOf<T>(), out as a T.
template <class T>
T Take(Variant& v)
{
    if constexpr (std::is_same_v<T, int16_t>)
        return v.I2();
    else if constexpr (std::is_same_v<T, int32_t>)
        return v.I4();
    else if constexpr (std::is_same_v<T, float>)
        return v.R4();
    else if constexpr (std::is_same_v<T, double>)
        return v.R8();
    else if constexpr (std::is_same_v<T, std::string>)
        return std::string(v.Bstr());
    else if constexpr (std::is_same_v<T, std::shared_ptr<IDispatch>>)
        return v.Dispatch();
    else if constexpr (std::is_same_v<T, bool>)
        return v.Bool();
    else if constexpr (std::is_same_v<T, VARIANT_BOOL>)
        return v.Bool() ? VARIANT_TRUE : VARIANT_FALSE;
    else if constexpr (std::is_same_v<T, Variant>)
        return std::move(v);
    else if constexpr (std::is_same_v<T, uint8_t>)
        return v.UI1();
    else if constexpr (std::is_same_v<T, uint16_t>)
        return v.UI2();
    else if constexpr (std::is_same_v<T, uint32_t>)
        return v.UI4();
    else if constexpr (std::is_same_v<T, int64_t>)
        return v.I8();
    else if constexpr (std::is_same_v<T, uint64_t>)
        return v.UI8();
    else if constexpr (std::is_same_v<T, std::vector<uint8_t>>)
        return std::move(v.Bytes());
    else
        return std::move(v.Array());
}

// Converts v to type (unless the caller takes any Variant) and moves it into
// *out; a value the object left in a type that does not convert fails the
// call as the class library does, with the conversion's code.
template <class T>
void Store(Variant& v, VARTYPE type, T* out)
{
    if constexpr (!std::is_same_v<T, Variant>) {
        const HRESULT hr = v.ChangeType(type);
        if (FAILED(hr))
            throw OleException(hr);
    }
    *out = Take<T>(v);
}

// Turns argument index into what the object receives. A by-reference
// argument gets holder as its slot, filled with the variable's value.
template <class Arg>
Variant Pack(size_t index, uint8_t code, Arg&& arg, Variant& holder)
{
    using T = std::remove_cvref_t<Arg>;
    const VARTYPE type = TypeOfCode(code);
    if (type == VT_BLOB) {
        if constexpr (std::is_convertible_v<Arg, std::span<std::byte>>) {
            return Variant(std::span<std::byte>(arg));
        } else if constexpr (std::ranges::contiguous_range<Arg&> && std::ranges::sized_range<Arg&>) {
            using E = std::remove_reference_t<std::ranges::range_reference_t<Arg&>>;
            if constexpr (!std::is_const_v<E> && std::is_trivially_copyable_v<E>)
                return Variant(std::as_writable_bytes(std::span<E>(std::ranges::data(arg), std::ranges::size(arg))));
        }
    } else if ((type & VT_BYREF) != 0) {
        if constexpr (std::is_pointer_v<T>) {
            using P = std::remove_pointer_t<T>;
            if (TypeOf<P>() == (type & ~VT_BYREF)) {
                if constexpr (std::is_same_v<P, VARIANT_BOOL>) {
                    if (arg != nullptr)
                        holder = Variant(*arg != VARIANT_FALSE);
                } else if (arg != nullptr) {
                    holder = Variant(*arg);
                }
                return Variant::Ref(arg != nullptr ? &holder : nullptr, type);
            }
        }
    } else if (type == VT_BSTR) {
        if constexpr (std::is_same_v<std::decay_t<Arg>, const char*> || std::is_same_v<std::decay_t<Arg>, char*>)
            return Variant(static_cast<const char*>(arg));
        else if constexpr (std::is_convertible_v<Arg, std::string_view>)
            return Variant(std::string_view(arg));
    } else if (type == VT_DISPATCH) {
        if constexpr (std::is_convertible_v<Arg, std::shared_ptr<IDispatch>>)
            return Variant(std::shared_ptr<IDispatch>(arg));
    } else if (type == VT_VARIANT) {
        if constexpr (std::is_same_v<T, Variant>)
            return arg;
    } else if constexpr (std::is_same_v<T, VARIANT_BOOL>) {
        if (type == VT_BOOL)
            return Variant(arg != VARIANT_FALSE);
    } else if constexpr (std::is_arithmetic_v<T>) {
        switch (type) {
        case VT_I2: return Variant(static_cast<int16_t>(arg));
        case VT_I4: return Variant(static_cast<int32_t>(arg));
        case VT_R4: return Variant(static_cast<float>(arg));
        case VT_R8: return Variant(static_cast<double>(arg));
        case VT_BOOL: return Variant(arg != 0);
        case VT_UI1: return Variant(static_cast<uint8_t>(arg));
        case VT_UI2: return Variant(static_cast<uint16_t>(arg));
        case VT_UI4: return Variant(static_cast<uint32_t>(arg));
        case VT_I8: return Variant(static_cast<int64_t>(arg));
        case VT_UI8: return Variant(static_cast<uint64_t>(arg));
        default: break;
        }
    }
    ThrowBadArgument(index, code);
}

// Writes a by-reference argument's slot back into the caller's variable.
template <class Arg>
void Unpack(uint8_t code, Arg&& arg, Variant& holder)
{
    using T = std::remove_cvref_t<Arg>;
    if constexpr (std::is_pointer_v<T>) {
        using P = std::remove_pointer_t<T>;
        if constexpr (TypeOf<P>() != 0xFFFF) {
            const VARTYPE type = TypeOfCode(code);
            if ((type & VT_BYREF) != 0 && arg != nullptr)
                Store(holder, static_cast<VARTYPE>(type & ~VT_BYREF), arg);
        }
    }
}

} // namespace detail

} // namespace com
