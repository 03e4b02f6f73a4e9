#pragma once

// The interface of the third-generation camera control as this program knows
// it: every property (by type word and dispatch id) and every method (by
// dispatch id, result, C++ parameters, argument names and description
// bytes). The wrappers of CSarnAx3, the member table and the test stand-in
// are all generated from these two lists, so they cannot disagree.
//
// P(type, id): a property with a getter and a setter; R(type, id): a
// read-only one; N(type, id, getter): a property whose getter has a name of
// its own. M(id, name, result, (parameters), (arguments), (bytes)).
// Dispatch ids 176 and 177 do not exist in the interface.

// clang-format off
#define VARIR_V3_PROPERTIES(P, R, N) \
    P(Bool, 1) \
    P(Long, 2) \
    P(Short, 3) \
    P(Short, 4) \
    P(Short, 5) \
    P(Short, 6) \
    P(String, 7) \
    P(String, 8) \
    P(String, 9) \
    P(Short, 10) \
    P(Long, 11) \
    P(String, 12) \
    P(Long, 13) \
    P(Long, 14) \
    P(Short, 15) \
    P(Short, 16) \
    P(Short, 17) \
    P(Short, 18) \
    P(Long, 19) \
    P(Long, 20) \
    P(String, 21) \
    P(Long, 22) \
    P(Long, 23) \
    P(Long, 24) \
    P(String, 25) \
    N(Long, 26, GetNodeCount) \
    P(String, 27) \
    P(Bool, 28) \
    P(Long, 29) \
    P(Bool, 30) \
    P(Bool, 31) \
    P(Bool, 32) \
    P(Long, 33) \
    P(Bool, 34) \
    P(Bool, 35) \
    P(Long, 36) \
    P(Bool, 37) \
    P(Short, 38) \
    P(Short, 39) \
    P(Long, 40) \
    P(Short, 41) \
    P(Short, 42) \
    P(Long, 43) \
    P(Long, 44) \
    P(Short, 45) \
    P(Short, 46) \
    P(Short, 47) \
    P(Short, 48) \
    P(String, 49) \
    P(Long, 50) \
    P(Long, 51) \
    P(Long, 52) \
    P(Long, 53) \
    P(Bool, 54) \
    P(Long, 55) \
    P(Long, 56) \
    P(Long, 57) \
    P(Long, 58) \
    P(Long, 59) \
    P(Long, 60) \
    P(Long, 61) \
    P(Long, 62) \
    P(Bool, 63) \
    P(Long, 64) \
    P(Long, 65) \
    P(String, 66) \
    P(String, 67) \
    P(String, 68) \
    P(Bool, 69) \
    P(String, 70) \
    P(Long, 71) \
    P(Bool, 72) \
    P(String, 73) \
    P(Bool, 74) \
    P(String, 75) \
    P(Long, 76) \
    P(Long, 77) \
    P(Long, 78) \
    P(Long, 79) \
    P(Long, 80) \
    P(String, 81) \
    P(String, 82) \
    P(String, 83) \
    P(Long, 84) \
    P(Short, 85) \
    P(String, 86) \
    P(String, 87) \
    P(String, 88) \
    P(String, 89) \
    P(String, 90) \
    P(String, 91) \
    P(String, 92) \
    P(String, 93) \
    P(String, 94) \
    P(Long, 95) \
    P(String, 96) \
    P(Long, 97) \
    P(String, 98) \
    P(Long, 99) \
    P(String, 100) \
    P(String, 101) \
    P(Long, 102) \
    P(String, 103) \
    P(String, 104) \
    P(String, 105) \
    P(String, 106) \
    P(String, 107) \
    P(String, 108) \
    P(Bool, 109) \
    P(String, 110) \
    P(String, 111) \
    P(String, 112) \
    P(Short, 113) \
    P(Long, 114) \
    P(Long, 115) \
    P(Long, 116) \
    P(Long, 117) \
    P(Long, 118) \
    P(Long, 119) \
    P(Long, 120) \
    P(String, 121) \
    P(String, 140) \
    P(Bool, 141) \
    P(Long, 143) \
    P(Long, 144) \
    P(Long, 145) \
    R(Bool, 171) \
    P(Bool, 172) \
    P(Long, 173) \
    P(Short, 174) \
    P(Long, 175) \
    P(Bool, 178) \
    P(ULong, 180) \
    P(Short, 181) \
    P(Short, 182) \
    P(ULong, 183) \
    P(Long, 184) \
    P(Long, 185) \
    P(Long, 186) \
    P(Long, 187) \
    P(Bool, 188) \
    P(Long, 189) \
    P(Long, 190) \
    P(Byte, 191) \
    P(Byte, 192) \
    P(Bool, 193) \
    P(Long, 194) \
    P(Long, 195) \
    P(Long, 196) \
    P(Long, 197) \
    P(Byte, 198) \
    P(Byte, 199) \
    P(Byte, 200) \
    P(Bool, 201) \
    P(Long, 202) \
    P(Bool, 203) \
    P(Byte, 204) \
    P(Long, 205) \
    P(Long, 206) \
    P(Long, 207) \
    P(Long, 208) \
    P(Bool, 209) \
    P(Bool, 210) \
    P(Bool, 211) \
    P(Bool, 212) \
    P(Bool, 213) \
    P(Bool, 214) \
    P(Bool, 215) \
    P(Bool, 216) \
    P(Bool, 217) \
    P(Bool, 218) \
    P(Bool, 219) \
    P(Bool, 220) \
    P(String, 221) \
    P(Long, 222) \
    P(Byte, 223) \
    P(String, 224) \
    P(ULong, 225) \
    P(Bool, 226) \
    P(Bool, 227)

#define VARIR_V3_METHODS(M) \
    M(122, CallMethod122, BOOL, (), (), ()) \
    M(123, CallMethod123, BOOL, (), (), ()) \
    M(124, CallMethod124, BOOL, (), (), ()) \
    M(125, CallMethod125, BOOL, (), (), ()) \
    M(126, CallMethod126, BOOL, (), (), ()) \
    M(127, CallMethod127, BOOL, (), (), ()) \
    M(128, CallMethod128, BOOL, (const std::string& text, win::BOOL flag), (text, flag), (com::VTS_BSTR, com::VTS_BOOL)) \
    M(129, CallMethod129, BOOL, (), (), ()) \
    M(130, CallMethod130, BOOL, (), (), ()) \
    M(131, CallMethod131, BOOL, (), (), ()) \
    M(132, CallMethod132, BOOL, (), (), ()) \
    M(133, CallMethod133, VOID, (int16_t value), (value), (com::VTS_I2)) \
    M(134, CallMethod134, BOOL, (), (), ()) \
    M(135, CallMethod135, BOOL, (const std::string& text), (text), (com::VTS_BSTR)) \
    M(136, CallMethod136, BOOL, (), (), ()) \
    M(137, CallMethod137, BOOL, (int32_t id), (id), (com::VTS_I4)) \
    M(138, CallMethod138, BOOL, (), (), ()) \
    M(139, CallMethod139, BOOL, (), (), ()) \
    M(142, CallMethod142, BOOL, (), (), ()) \
    M(146, CallMethod146, BOOL, (int16_t node, int32_t id, int32_t* value), (node, id, value), (com::VTS_I2, com::VTS_I4, com::VTS_PI4)) \
    M(147, CallMethod147, BOOL, (int16_t node, int32_t id, int32_t value), (node, id, value), (com::VTS_I2, com::VTS_I4, com::VTS_I4)) \
    M(148, CallMethod148, BOOL, (int16_t node, int32_t id, int16_t* value), (node, id, value), (com::VTS_I2, com::VTS_I4, com::VTS_PI2)) \
    M(149, CallMethod149, BOOL, (int16_t node, int32_t id, int16_t value), (node, id, value), (com::VTS_I2, com::VTS_I4, com::VTS_I2)) \
    M(150, CallMethod150, BOOL, (int16_t node, int32_t id, std::string* value), (node, id, value), (com::VTS_I2, com::VTS_I4, com::VTS_PBSTR)) \
    M(151, CallMethod151, BOOL, (int16_t node, int32_t id, const std::string& value), (node, id, value), (com::VTS_I2, com::VTS_I4, com::VTS_BSTR)) \
    M(152, CallMethod152, BOOL, (int16_t node, int32_t id, com::VARIANT_BOOL* value), (node, id, value), (com::VTS_I2, com::VTS_I4, com::VTS_PBOOL)) \
    M(153, CallMethod153, BOOL, (int16_t node, int32_t id, win::BOOL value), (node, id, value), (com::VTS_I2, com::VTS_I4, com::VTS_BOOL)) \
    M(154, CallMethod154, BOOL, (int16_t node, int32_t id, int32_t* first, int32_t* second), (node, id, first, second), (com::VTS_I2, com::VTS_I4, com::VTS_PI4, com::VTS_PI4)) \
    M(155, CallMethod155, BOOL, (int16_t node, int32_t id, int32_t first, int32_t second), (node, id, first, second), (com::VTS_I2, com::VTS_I4, com::VTS_I4, com::VTS_I4)) \
    M(156, CallMethod156, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(157, CallMethod157, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(158, CallMethod158, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(159, CallMethod159, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(160, CallMethod160, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(161, CallMethod161, BOOL, (int16_t node, const std::string& text, win::BOOL flag), (node, text, flag), (com::VTS_I2, com::VTS_BSTR, com::VTS_BOOL)) \
    M(162, CallMethod162, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(163, CallMethod163, BOOL, (int16_t node, const std::string& text), (node, text), (com::VTS_I2, com::VTS_BSTR)) \
    M(164, CallMethod164, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(165, CallMethod165, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(166, CallMethod166, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(167, CallMethod167, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(168, CallMethod168, BOOL, (), (), ()) \
    M(169, CallMethod169, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(170, CallMethod170, BOOL, (int16_t node), (node), (com::VTS_I2)) \
    M(179, CallMethod179, BOOL, (int16_t node, const std::string& first, const std::string& second), (node, first, second), (com::VTS_I2, com::VTS_BSTR, com::VTS_BSTR)) \
    M(-552, AboutBox, VOID, (), (), ())
// clang-format on
