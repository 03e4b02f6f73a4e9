// Recorded-data containers come from disk: open any bytes as one (without
// the checksum, which would stop nearly every input at the door), then do
// what the program does with an opened part: read its information and block
// texts, select and render frames in every rotation and with binning, read
// the per-frame texts and samples. Anything the file does not hold must end
// in the converter's error, never in a read outside the file or the buffers.

#include "FuzzFile.h"
#include "outside/tvrs/ConverterObject.h"
#include "outside/tvrs/DispatchTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using com::DISPATCH_METHOD;
using com::DISPATCH_PROPERTYGET;
using com::DISPATCH_PROPERTYPUT;
using com::Variant;

com::HRESULT Call(tvrs::ConverterObject& object, com::DISPID dispid, com::DispatchFlags kind,
                  std::vector<Variant> args, Variant* result = nullptr)
{
    try {
        return object.Invoke(dispid, kind, args, result, nullptr);
    } catch (const tvrs::ConverterError&) {
        return com::E_FAIL;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzing::InputFile file(".tvr");
    const std::string& path = file.Hold(data, size);
    tvrs::ConverterObject object;
    Call(object, 118, DISPATCH_PROPERTYPUT, {Variant(int32_t{0})});
    if (Call(object, 1, DISPATCH_METHOD, {Variant(path)}) != com::S_OK)
        return 0;
    Variant value;
    for (const com::DISPID text : {91, 98, 194, 195, 4, 117, 113, 9}) {
        Call(object, text, DISPATCH_PROPERTYGET, {}, &value);
    }
    Variant first, last, buffer;
    Call(object, 11, DISPATCH_PROPERTYGET, {}, &first);
    Call(object, 12, DISPATCH_PROPERTYGET, {}, &last);
    Call(object, 65, DISPATCH_PROPERTYGET, {}, &buffer);
    if (buffer.Type() != com::VT_I4 || buffer.I4() <= 0 || buffer.I4() > (64 << 20))
        return 0;
    std::vector<std::byte> frame(static_cast<size_t>(buffer.I4()));
    for (const int16_t angle : {0, 90, 180, 270}) {
        Call(object, 93, DISPATCH_PROPERTYPUT, {Variant(angle)});
        Call(object, 216, DISPATCH_PROPERTYPUT, {Variant(int32_t{angle == 90 ? 1 : 0})});
        for (const Variant& position : {first, last}) {
            if (position.Type() != com::VT_I4)
                continue;
            Call(object, 116, DISPATCH_METHOD, {Variant(int32_t{0}), Variant(position.I4())});
            Call(object, 66, DISPATCH_METHOD, {Variant(std::span<std::byte>(frame))});
            Variant flags(int16_t{0});
            Call(object, 169, DISPATCH_METHOD,
                 {Variant(int16_t{0}), Variant(position.I4()), Variant::Ref(&flags, com::VT_I2)});
            Variant time{std::string()}, num(int32_t{0}), den(int32_t{0});
            Call(object, 151, DISPATCH_METHOD,
                 {Variant(int16_t{0}), Variant(position.I4()), Variant::Ref(&time, com::VT_BSTR),
                  Variant::Ref(&num, com::VT_I4), Variant::Ref(&den, com::VT_I4)});
        }
    }
    Variant count(int32_t{0});
    Call(object, 137, DISPATCH_METHOD,
         {Variant(std::span<std::byte>(frame)), Variant(int32_t{0}), Variant::Ref(&count, com::VT_I4)});
    Call(object, 2, DISPATCH_METHOD, {});
    return 0;
}
