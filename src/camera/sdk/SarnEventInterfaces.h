#pragma once

// The event interfaces of the fifth-, sixth- and seventh-generation camera control
// objects: dispatch id and argument types in declaration order. The nodes'
// event sinks answer exactly these, and the simulated cameras raise exactly
// these. Image addresses travel as blobs (the image bytes, valid during the
// event), so their length is known.

#include <array>
#include <cstdint>
#include <span>

#include "platform/com/Dispatch.h"
#include "platform/com/Guid.h"
#include "platform/com/Variant.h"

namespace camsdk {

struct SarnEvent {
    com::DISPID dispid;
    uint8_t paramCount;
    std::array<com::VARTYPE, 4> params;

    std::span<const com::VARTYPE> Params() const { return {params.data(), paramCount}; }
};

// The event interface ids the nodes advise their sinks on.
extern const com::IID kSarnV5EventsIid;
extern const com::IID kSarnV6EventsIid;
extern const com::IID kSarnV7EventsIid;

namespace sarnevent {
inline constexpr com::VARTYPE I2 = com::VT_I2;
inline constexpr com::VARTYPE I4 = com::VT_I4;
inline constexpr com::VARTYPE UI4 = com::VT_UI4;
inline constexpr com::VARTYPE I8 = com::VT_I8;
inline constexpr com::VARTYPE S = com::VT_BSTR;
inline constexpr com::VARTYPE IMG = com::VT_BLOB;
} // namespace sarnevent

// clang-format off
#define VARIR_SARN_EVENTS_1_TO_22 \
    {1, 1, {sarnevent::I4}}, \
    {2, 1, {sarnevent::I4}}, \
    {3, 1, {sarnevent::I4}}, \
    {4, 3, {sarnevent::I2, sarnevent::I4, sarnevent::I4}}, \
    {5, 0, {}}, \
    {6, 0, {}}, \
    {7, 1, {sarnevent::S}}, \
    {8, 2, {sarnevent::I2, sarnevent::S}}, \
    {9, 3, {sarnevent::I2, sarnevent::I4, sarnevent::S}}, \
    {10, 2, {sarnevent::S, sarnevent::IMG}}, \
    {11, 1, {sarnevent::S}}, \
    {12, 1, {sarnevent::S}}, \
    {13, 0, {}}, \
    {14, 2, {sarnevent::I4, sarnevent::I4}}, \
    {15, 1, {sarnevent::S}}, \
    {16, 1, {sarnevent::I4}}, \
    {17, 0, {}}, \
    {18, 3, {sarnevent::I2, sarnevent::I8, sarnevent::UI4}}, \
    {19, 1, {sarnevent::I4}}, \
    {20, 0, {}}, \
    {21, 1, {sarnevent::S}}, \
    {22, 1, {sarnevent::IMG}}

// The fifth generation has no event 23.
inline constexpr SarnEvent kSarnV5Events[] = {
    VARIR_SARN_EVENTS_1_TO_22,
};

inline constexpr SarnEvent kSarnV6Events[] = {
    VARIR_SARN_EVENTS_1_TO_22,
    {23, 1, {sarnevent::S}},
};

inline constexpr SarnEvent kSarnV7Events[] = {
    VARIR_SARN_EVENTS_1_TO_22,
    {23, 4, {sarnevent::UI4, sarnevent::UI4, sarnevent::UI4, sarnevent::I4}},
    {24, 1, {sarnevent::I4}},
};
// clang-format on
#undef VARIR_SARN_EVENTS_1_TO_22

// What the seventh generation's event 23 carries to the window; the
// receiver owns it.
struct Event23Record {
    uint32_t third = 0;
    int32_t fourth = 0;
    uint16_t first = 0;
    uint16_t second = 0;
};

} // namespace camsdk
