#pragma once

// The events of the third-generation camera control, as the host's sink
// declares them: dispatch id and parameter types, the 16-bit node number
// first. A host builds its sink from this table; a stand-in raises exactly
// these. Event 23 does not exist.

#include <array>
#include <cstdint>
#include <span>

#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"

namespace camsdk {

struct V3Event {
    com::DISPID dispid;
    uint8_t paramCount;
    std::array<com::VARTYPE, 4> params;

    std::span<const com::VARTYPE> Params() const { return {params.data(), paramCount}; }
};

// The events the command layer depends on.
inline constexpr com::DISPID V3_EVENT_COMMAND_END = 2;       // node, code, value
inline constexpr com::DISPID V3_EVENT_NODE_STATE = 3;        // node, state
inline constexpr com::DISPID V3_EVENT_INTERRUPT = 5;         // node, value: state 3 and the wait interrupted
inline constexpr com::DISPID V3_EVENT_ERROR = 7;             // node, error type, error number, text
inline constexpr com::DISPID V3_EVENT_LIVE_REDRAW = 10;      // node, &value: signals entry (node, 1021, 0)
inline constexpr com::DISPID V3_EVENT_LONG_COMMAND_END = 19; // node, value, value: completion code 8000
inline constexpr com::DISPID V3_EVENT_TRANSFER_STARTED = 24; // node, frame count text
inline constexpr com::DISPID V3_EVENT_TRANSFER_PROGRESS = 25;

namespace v3detail {
inline constexpr com::VARTYPE N = com::VT_I2;
inline constexpr com::VARTYPE L = com::VT_I4;
inline constexpr com::VARTYPE S = com::VT_BSTR;
inline constexpr com::VARTYPE PL = com::VT_BYREF | com::VT_I4;
inline constexpr com::VARTYPE PB = com::VT_BYREF | com::VT_UI1;
} // namespace v3detail

inline constexpr V3Event kV3Events[] = {
    {1, 1, {v3detail::N}},
    {2, 3, {v3detail::N, v3detail::L, v3detail::L}},
    {3, 2, {v3detail::N, v3detail::L}},
    {4, 2, {v3detail::N, v3detail::S}},
    {5, 2, {v3detail::N, v3detail::L}},
    {6, 2, {v3detail::N, v3detail::S}},
    {7, 4, {v3detail::N, v3detail::L, v3detail::L, v3detail::S}},
    {8, 3, {v3detail::N, v3detail::L, v3detail::S}},
    {9, 2, {v3detail::N, v3detail::L}},
    {10, 2, {v3detail::N, v3detail::PL}},
    {11, 2, {v3detail::N, v3detail::N}},
    {12, 2, {v3detail::N, v3detail::L}},
    {13, 1, {v3detail::N}},
    {14, 1, {v3detail::N}},
    {15, 1, {v3detail::N}},
    {16, 1, {v3detail::N}},
    {17, 1, {v3detail::N}},
    {18, 2, {v3detail::N, v3detail::L}},
    {19, 3, {v3detail::N, v3detail::L, v3detail::L}},
    {20, 2, {v3detail::N, v3detail::S}},
    {21, 2, {v3detail::N, v3detail::S}},
    {22, 3, {v3detail::N, v3detail::N, v3detail::L}},
    {24, 2, {v3detail::N, v3detail::S}},
    {25, 2, {v3detail::N, v3detail::S}},
    {26, 1, {v3detail::N}},
    {27, 2, {v3detail::N, v3detail::PB}},
};

} // namespace camsdk
