#include "outside/AviFilterDispatch.h"

#include "platform/com/ComException.h"

#include <cstring>
#include <vector>

namespace outside {

using com::DISPATCH_METHOD;
using com::DISPATCH_PROPERTYGET;
using com::DISPATCH_PROPERTYPUT;
using com::Variant;

const com::CLSID kAviFilterClsid = *com::Guid::Parse("{6C1A7F52-3B0E-4D8A-9A61-2F5E0C7B9D14}");

namespace {

std::string OpenErrorText(int32_t code)
{
    switch (code) {
    case AVIERR_FILEOPEN:
        return "The AVI file cannot be opened.";
    case AVIERR_NOCOMPRESSOR:
        return "No decompressor is available for the video stream of the AVI file.";
    case AVIERR_FILEREAD:
        return "The AVI file cannot be read.";
    default:
        return "The file is not a readable AVI file.";
    }
}

void SetRef(Variant& slot, int32_t value)
{
    if (Variant* target = slot.RefTarget())
        *target = Variant(value);
}

} // namespace

AviFilterObject::AviFilterObject(win::Executor& executor) : filter_(executor)
{
    using com::VT_BLOB;
    using com::VT_BSTR;
    using com::VT_BYREF;
    using com::VT_I4;
    AddMember(kAviFilterOpen, DISPATCH_METHOD, {VT_BSTR}, [this](std::span<Variant> args, Variant&) {
        const int32_t code = filter_.Open(args[0].Bstr());
        if (code != AVIERR_OK)
            throw com::DispatchException(OpenErrorText(code), code, kAviFilterProgId);
    });
    AddMember(kAviFilterClose, DISPATCH_METHOD, {}, [this](std::span<Variant>, Variant&) { filter_.Close(); });
    AddMember(kAviFilterRate, DISPATCH_METHOD, {VT_BYREF | VT_I4},
              [this](std::span<Variant> args, Variant&) { SetRef(args[0], filter_.Rate()); });
    AddMember(kAviFilterRange, DISPATCH_METHOD, {VT_I4, VT_BYREF | VT_I4, VT_BYREF | VT_I4},
              [this](std::span<Variant> args, Variant&) {
                  int32_t first = 0;
                  int32_t end = 0;
                  if (args[0].I4() == 0)
                      filter_.Range(first, end);
                  SetRef(args[1], first);
                  SetRef(args[2], end);
              });
    AddMember(kAviFilterReadFrame, DISPATCH_METHOD, {VT_I4, VT_BLOB, VT_BYREF | VT_I4},
              [this](std::span<Variant> args, Variant&) {
                  if (!filter_.ReadFrame(args[0].I4(), args[1].Blob()))
                      throw com::DispatchException("The frame cannot be read.", AVIERR_FILEREAD, kAviFilterProgId);
                  SetRef(args[2], static_cast<int32_t>(filter_.FrameBytes()));
              });
    AddMember(kAviFilterReadFrameRows, DISPATCH_METHOD, {VT_I4, VT_BLOB}, [this](std::span<Variant> args, Variant&) {
        if (!filter_.ReadFrameRows(args[0].I4(), args[1].Blob()))
            throw com::DispatchException("The frame cannot be read.", AVIERR_FILEREAD, kAviFilterProgId);
    });
    AddMember(kAviFilterReadFrameBitmap, DISPATCH_METHOD, {VT_I4}, [this](std::span<Variant> args, Variant& result) {
        std::shared_ptr<const Bitmap> frame = filter_.ReadFrameBitmap(args[0].I4());
        if (frame == nullptr)
            throw com::DispatchException("The frame cannot be read.", AVIERR_FILEREAD, kAviFilterProgId);
        result = Variant(std::shared_ptr<com::IDispatch>(std::make_shared<AviFrameBitmap>(std::move(frame))));
    });
    AddMember(kAviFilterExpectFrames, DISPATCH_METHOD, {VT_BLOB}, [this](std::span<Variant> args, Variant&) {
        const std::span<std::byte> bytes = args[0].Blob();
        std::vector<int32_t> frames(bytes.size() / sizeof(int32_t));
        std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(int32_t));
        filter_.ExpectFrames(frames);
    });
    AddMember(kAviFilterShowableFrame, DISPATCH_METHOD, {VT_I4, VT_BYREF | VT_I4},
              [this](std::span<Variant> args, Variant&) { SetRef(args[1], filter_.ShowableFrame(args[0].I4())); });
    AddMember(kAviFilterFrameDims, DISPATCH_METHOD, {VT_BYREF | VT_I4, VT_BYREF | VT_I4},
              [this](std::span<Variant> args, Variant&) {
                  const DibHeader format = filter_.FrameFormat();
                  SetRef(args[0], format.biWidth);
                  SetRef(args[1], format.biHeight);
              });
    AddMember(kAviFilterFrameSize, DISPATCH_METHOD, {VT_I4, VT_BYREF | VT_I4},
              [this](std::span<Variant> args, Variant&) {
                  SetRef(args[1], static_cast<int32_t>(filter_.FrameBytes()));
              });
    AddMember(kAviFilterStreamData, DISPATCH_METHOD, {VT_I4, VT_BLOB, VT_BYREF | VT_I4},
              [this](std::span<Variant> args, Variant&) {
                  SetRef(args[2], filter_.StreamData(static_cast<uint32_t>(args[0].I4()), args[1].Blob()));
              });
    AddMember(kAviFilterPaintFrames, DISPATCH_PROPERTYGET, {},
              [this](std::span<Variant>, Variant& result) { result = Variant(int32_t{filter_.PaintFrames() ? 1 : 0}); });
    AddMember(kAviFilterPaintFrames, DISPATCH_PROPERTYPUT, {VT_I4},
              [this](std::span<Variant> args, Variant&) { filter_.SetPaintFrames(args[0].I4() != 0); });
    AddMember(kAviFilterFollowsHeldSteps, DISPATCH_PROPERTYGET, {}, [this](std::span<Variant>, Variant& result) {
        result = Variant(int32_t{filter_.FollowsHeldSteps() ? 1 : 0});
    });
    AddMember(kAviFilterFollowsHeldSteps, DISPATCH_PROPERTYPUT, {VT_I4},
              [this](std::span<Variant> args, Variant&) { filter_.SetFollowsHeldSteps(args[0].I4() != 0); });
    AddMember(kAviFilterDecodeScale, DISPATCH_PROPERTYGET, {},
              [this](std::span<Variant>, Variant& result) { result = Variant(filter_.DecodeScale()); });
    AddMember(kAviFilterDecodeScale, DISPATCH_PROPERTYPUT, {VT_I4}, [this](std::span<Variant> args, Variant&) {
        const int32_t denominator = args[0].I4();
        if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8)
            throw com::DispatchException("The decode scale must be 1, 2, 4 or 8.", com::E_INVALIDARG, kAviFilterProgId);
        filter_.SetDecodeScale(denominator);
    });
    AddMember(kAviFilterReadAheadWorkers, DISPATCH_PROPERTYGET, {}, [this](std::span<Variant>, Variant& result) {
        result = Variant(static_cast<int32_t>(filter_.ReadAheadWorkers()));
    });
    AddMember(kAviFilterSoftMjpeg, DISPATCH_PROPERTYGET, {},
              [this](std::span<Variant>, Variant& result) { result = Variant(filter_.SoftMjpeg()); });
    AddMember(kAviFilterSoftMjpeg, DISPATCH_PROPERTYPUT, {VT_I4},
              [this](std::span<Variant> args, Variant&) { filter_.SetSoftMjpeg(args[0].I4()); });
}

} // namespace outside
