#pragma once

// The dispatch interfaces of the fifth-, sixth- and seventh-generation camera
// control objects as this program calls them: one row per member with its
// kind (Get, Put, Method), dispatch id, result and argument type words. The
// typed drivers, the member tables and the test stand-ins are all generated
// from these lists, so they cannot disagree.
//
// Type words: I2, I4, UI1, UI4, I8 (numbers of that width), BOOL, BSTR
// (narrow text), PI4, PUI1, PUI4 (the caller's variable by reference) and
// BLOB (caller memory the object reads or writes during the call: the save
// parameter blocks, the search record buffers and the connect record, where
// a raw address was passed before). Results: VOID, I2, I4, UI4, BSTR.
//
// The fifth generation has the sixth's members without method 89.

// clang-format off
#define VARIR_SARN_V56_RECORD_PUTS(X) \
    X(Put, 25, VOID, UI4) \
    X(Put, 26, VOID, I2) \
    X(Put, 27, VOID, I2) \
    X(Put, 28, VOID, UI4) \
    X(Put, 29, VOID, I4) \
    X(Put, 30, VOID, I4) \
    X(Put, 31, VOID, I4) \
    X(Put, 32, VOID, I4) \
    X(Put, 33, VOID, BOOL) \
    X(Put, 34, VOID, I4) \
    X(Put, 35, VOID, I4) \
    X(Put, 36, VOID, UI1) \
    X(Put, 37, VOID, UI1) \
    X(Put, 38, VOID, BOOL) \
    X(Put, 39, VOID, I4) \
    X(Put, 40, VOID, I4) \
    X(Put, 41, VOID, I4) \
    X(Put, 42, VOID, I4) \
    X(Put, 43, VOID, UI1) \
    X(Put, 44, VOID, UI1) \
    X(Put, 45, VOID, UI1) \
    X(Put, 46, VOID, BOOL) \
    X(Put, 47, VOID, I4) \
    X(Put, 48, VOID, BOOL) \
    X(Put, 49, VOID, UI1) \
    X(Put, 50, VOID, I4) \
    X(Put, 51, VOID, I4) \
    X(Put, 52, VOID, I4) \
    X(Put, 53, VOID, I4) \
    X(Put, 54, VOID, BOOL) \
    X(Put, 55, VOID, BOOL) \
    X(Put, 56, VOID, BOOL) \
    X(Put, 57, VOID, BOOL) \
    X(Put, 58, VOID, BOOL) \
    X(Put, 59, VOID, BOOL) \
    X(Put, 60, VOID, BOOL) \
    X(Put, 61, VOID, BOOL) \
    X(Put, 62, VOID, BOOL) \
    X(Put, 63, VOID, BOOL) \
    X(Put, 64, VOID, BOOL) \
    X(Put, 65, VOID, BOOL) \
    X(Put, 66, VOID, BOOL) \
    X(Put, 68, VOID, BSTR) \
    X(Put, 69, VOID, I4) \
    X(Put, 70, VOID, BSTR) \
    X(Put, 71, VOID, UI4) \
    X(Put, 72, VOID, BOOL)

// Members 1 to 16 are the same in all three generations.
#define VARIR_SARN_COMMON_HEAD(X) \
    X(Get, 1, BSTR) \
    X(Method, 3, VOID) \
    X(Method, 4, I4) \
    X(Method, 5, I4) \
    X(Method, 6, I4) \
    X(Method, 7, I4) \
    X(Method, 8, I4) \
    X(Method, 9, I4) \
    X(Method, 10, I4, BSTR) \
    X(Method, 11, BSTR, I2) \
    X(Method, 12, I4, I2, BSTR) \
    X(Method, 13, I4, I2, BSTR) \
    X(Method, 14, VOID) \
    X(Method, 15, VOID) \
    X(Method, 16, VOID)

#define VARIR_SARN_V5_MEMBERS(X) \
    VARIR_SARN_COMMON_HEAD(X) \
    X(Method, 2, VOID, BSTR, I2) \
    X(Put, 17, VOID, I2) \
    X(Put, 18, VOID, BSTR) \
    X(Put, 19, VOID, I2) \
    X(Get, 20, I2) \
    X(Put, 20, VOID, I2) \
    X(Get, 21, I4) \
    X(Method, 22, VOID, I8, UI4) \
    X(Method, 23, VOID) \
    X(Method, 24, VOID, BSTR, BSTR) \
    VARIR_SARN_V56_RECORD_PUTS(X) \
    X(Put, 75, VOID, BSTR) \
    X(Method, 81, I4, I4, I8, I4, PUI1, I4, PI4) \
    X(Method, 82, I4, I4, I8, PI4, PI4) \
    X(Method, 83, I4, PI4, PI4) \
    X(Method, 85, I4, I4, I8, PI4) \
    X(Method, 86, I4, I4) \
    X(Method, 87, I4) \
    X(Method, 88, I4) \
    X(Method, 98, I4, I4, BLOB)

#define VARIR_SARN_V6_MEMBERS(X) \
    VARIR_SARN_V5_MEMBERS(X) \
    X(Method, 89, I4)

#define VARIR_SARN_V7_MEMBERS(X) \
    VARIR_SARN_COMMON_HEAD(X) \
    X(Method, 2, VOID, BSTR, BLOB) \
    X(Put, 18, VOID, BSTR) \
    X(Put, 19, VOID, I2) \
    X(Method, 24, VOID, BSTR, BSTR) \
    VARIR_SARN_V56_RECORD_PUTS(X) \
    X(Method, 73, UI4, BSTR, BLOB, UI4, PUI4, BLOB) \
    X(Method, 74, UI4, UI4, UI4) \
    X(Method, 75, UI4, UI4, PUI4) \
    X(Method, 76, UI4, BSTR, BSTR, BSTR, BSTR, BSTR, BLOB) \
    X(Method, 77, I4, I4, BLOB) \
    X(Method, 83, I4, I4, I8, I4, PUI1, I4, PI4) \
    X(Method, 84, I4, I4, I8, PI4, PI4) \
    X(Method, 85, I4, PI4, PI4) \
    X(Method, 86, I4, I4, I8, PI4) \
    X(Method, 87, I4, I4) \
    X(Method, 88, I4) \
    X(Method, 89, I4) \
    X(Method, 100, UI4, BSTR, BLOB, UI4, UI4) \
    X(Method, 101, VOID, BSTR, BLOB, UI4)
// clang-format on

// C++ argument types, description bytes and result types of the type words.
#define VARIR_SARN_ARG_I2 int16_t
#define VARIR_SARN_ARG_I4 int32_t
#define VARIR_SARN_ARG_UI1 uint8_t
#define VARIR_SARN_ARG_UI4 uint32_t
#define VARIR_SARN_ARG_I8 int64_t
#define VARIR_SARN_ARG_BOOL win::BOOL
#define VARIR_SARN_ARG_BSTR const std::string&
#define VARIR_SARN_ARG_PI4 int32_t*
#define VARIR_SARN_ARG_PUI1 uint8_t*
#define VARIR_SARN_ARG_PUI4 uint32_t*
#define VARIR_SARN_ARG_BLOB std::span<std::byte>
#define VARIR_SARN_VTS_I2 com::VTS_I2
#define VARIR_SARN_VTS_I4 com::VTS_I4
#define VARIR_SARN_VTS_UI1 com::VTS_UI1
#define VARIR_SARN_VTS_UI4 com::VTS_UI4
#define VARIR_SARN_VTS_I8 com::VTS_I8
#define VARIR_SARN_VTS_BOOL com::VTS_BOOL
#define VARIR_SARN_VTS_BSTR com::VTS_BSTR
#define VARIR_SARN_VTS_PI4 com::VTS_PI4
#define VARIR_SARN_VTS_PUI1 com::VTS_PUI1
#define VARIR_SARN_VTS_PUI4 com::VTS_PUI4
#define VARIR_SARN_VTS_BLOB com::VTS_BLOB
#define VARIR_SARN_RET_VOID void
#define VARIR_SARN_RET_I2 int16_t
#define VARIR_SARN_RET_I4 int32_t
#define VARIR_SARN_RET_UI4 uint32_t
#define VARIR_SARN_RET_BSTR std::string
#define VARIR_SARN_VT_VOID com::VT_EMPTY
#define VARIR_SARN_VT_I2 com::VT_I2
#define VARIR_SARN_VT_I4 com::VT_I4
#define VARIR_SARN_VT_UI4 com::VT_UI4
#define VARIR_SARN_VT_BSTR com::VT_BSTR

// Expanding a row's type words: the parameter list (a0, a1, ...), the
// argument names with a leading comma, and the description bytes.
#define VARIR_SARN_CAT(a, b) VARIR_SARN_CAT_(a, b)
#define VARIR_SARN_CAT_(a, b) a##b
#define VARIR_SARN_NARGS(...) VARIR_SARN_NARGS_(__VA_OPT__(__VA_ARGS__, ) 6, 5, 4, 3, 2, 1, 0)
#define VARIR_SARN_NARGS_(a, b, c, d, e, f, n, ...) n
#define VARIR_SARN_EACH(kind, ...) VARIR_SARN_CAT(kind, VARIR_SARN_NARGS(__VA_ARGS__))(__VA_ARGS__)

#define VARIR_SARN_PARAMS_0()
#define VARIR_SARN_PARAMS_1(t0) VARIR_SARN_ARG_##t0 a0
#define VARIR_SARN_PARAMS_2(t0, t1) VARIR_SARN_PARAMS_1(t0), VARIR_SARN_ARG_##t1 a1
#define VARIR_SARN_PARAMS_3(t0, t1, t2) VARIR_SARN_PARAMS_2(t0, t1), VARIR_SARN_ARG_##t2 a2
#define VARIR_SARN_PARAMS_4(t0, t1, t2, t3) VARIR_SARN_PARAMS_3(t0, t1, t2), VARIR_SARN_ARG_##t3 a3
#define VARIR_SARN_PARAMS_5(t0, t1, t2, t3, t4) VARIR_SARN_PARAMS_4(t0, t1, t2, t3), VARIR_SARN_ARG_##t4 a4
#define VARIR_SARN_PARAMS_6(t0, t1, t2, t3, t4, t5) \
    VARIR_SARN_PARAMS_5(t0, t1, t2, t3, t4), VARIR_SARN_ARG_##t5 a5

#define VARIR_SARN_NAMES_0()
#define VARIR_SARN_NAMES_1(t0) , a0
#define VARIR_SARN_NAMES_2(t0, t1) VARIR_SARN_NAMES_1(t0), a1
#define VARIR_SARN_NAMES_3(t0, t1, t2) VARIR_SARN_NAMES_2(t0, t1), a2
#define VARIR_SARN_NAMES_4(t0, t1, t2, t3) VARIR_SARN_NAMES_3(t0, t1, t2), a3
#define VARIR_SARN_NAMES_5(t0, t1, t2, t3, t4) VARIR_SARN_NAMES_4(t0, t1, t2, t3), a4
#define VARIR_SARN_NAMES_6(t0, t1, t2, t3, t4, t5) VARIR_SARN_NAMES_5(t0, t1, t2, t3, t4), a5

#define VARIR_SARN_CODES_0()
#define VARIR_SARN_CODES_1(t0) VARIR_SARN_VTS_##t0
#define VARIR_SARN_CODES_2(t0, t1) VARIR_SARN_CODES_1(t0), VARIR_SARN_VTS_##t1
#define VARIR_SARN_CODES_3(t0, t1, t2) VARIR_SARN_CODES_2(t0, t1), VARIR_SARN_VTS_##t2
#define VARIR_SARN_CODES_4(t0, t1, t2, t3) VARIR_SARN_CODES_3(t0, t1, t2), VARIR_SARN_VTS_##t3
#define VARIR_SARN_CODES_5(t0, t1, t2, t3, t4) VARIR_SARN_CODES_4(t0, t1, t2, t3), VARIR_SARN_VTS_##t4
#define VARIR_SARN_CODES_6(t0, t1, t2, t3, t4, t5) VARIR_SARN_CODES_5(t0, t1, t2, t3, t4), VARIR_SARN_VTS_##t5

#define VARIR_SARN_FLAGS_Get com::DISPATCH_PROPERTYGET
#define VARIR_SARN_FLAGS_Put com::DISPATCH_PROPERTYPUT
#define VARIR_SARN_FLAGS_Method com::DISPATCH_METHOD
