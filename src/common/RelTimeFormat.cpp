// The text layouts of a time span. Layouts 13-32 show seconds, 33-46
// milliseconds and 47-54 microseconds, each odd one without and each even one
// with its unit; 1-12 are the plain layouts and 0 (or any unknown number)
// shows the phase digit.

#include "common/RelTime.h"

#include "platform/win/Format.h"

#include <cstdint>

namespace {

// The seconds value a layout starts with.
enum class Sec { S, S5, S4, S3, S2, SMs };
// The values after it.
enum class V { Ms, Ms100, Ms10, Us, Us100, Us10, Ns, Ns100, Ns10, NsRound, Phase84, None };

struct Layout {
    const char* format;
    Sec sec;
    V v[4];
};

constexpr V _ = V::None;

// Index = layout number; 0 is also used for unknown numbers.
constexpr Layout kLayouts[] = {
    /* 0 */ {"%c%04lld:%03lld.%01lld", Sec::S, {V::Ms, V::Phase84, _, _}},
    /* 1 */ {"%c%04lld.%03lld%03lld", Sec::S, {V::Ms, V::Us, _, _}},
    /* 2 */ {"%c%05lld.%03lld%03lld", Sec::S, {V::Ms, V::Us, _, _}},
    /* 3 */ {"%c%lld.%03lld%03lld", Sec::S, {V::Ms, V::Us, _, _}},
    /* 4 */ {"%c%04lld%03lld.%03lld", Sec::S, {V::Ms, V::Us, _, _}},
    /* 5 */ {"%c%lld.%03lld", Sec::SMs, {V::Us, _, _, _}},
    /* 6 */ {"%c%05lld%03lld.%03lld", Sec::S, {V::Ms, V::Us, _, _}},
    /* 7 */ {"%c%04lld.%03lld%03lld%03lld", Sec::S, {V::Ms, V::Us, V::Ns, _}},
    /* 8 */ {"%c%05lld.%03lld%03lld%03lld", Sec::S, {V::Ms, V::Us, V::Ns, _}},
    /* 9 */ {"%c%04lld.%03lld%03lld%01lld", Sec::S, {V::Ms, V::Us, V::NsRound, _}},
    /* 10 */ {"%c%lld.%03lld%03lld%01lld", Sec::S, {V::Ms, V::Us, V::NsRound, _}},
    /* 11 */ {"%c%05lld.%03lld%03lld%01lld", Sec::S, {V::Ms, V::Us, V::NsRound, _}},
    /* 12 */ {"%c%05lld%03lld.%03lld%01lld", Sec::S, {V::Ms, V::Us, V::NsRound, _}},
    /* 13 */ {"%c%05lld", Sec::S5, {_, _, _, _}},
    /* 14 */ {"%c%05llds", Sec::S5, {_, _, _, _}},
    /* 15 */ {"%c%05lld.%01lld", Sec::S5, {V::Ms100, _, _, _}},
    /* 16 */ {"%c%05lld.%01llds", Sec::S5, {V::Ms100, _, _, _}},
    /* 17 */ {"%c%05lld.%02lld", Sec::S5, {V::Ms10, _, _, _}},
    /* 18 */ {"%c%05lld.%02llds", Sec::S5, {V::Ms10, _, _, _}},
    /* 19 */ {"%c%05lld.%03lld", Sec::S5, {V::Ms, _, _, _}},
    /* 20 */ {"%c%05lld.%03llds", Sec::S5, {V::Ms, _, _, _}},
    /* 21 */ {"%c%05lld.%03lld%01lld", Sec::S5, {V::Ms, V::Us100, _, _}},
    /* 22 */ {"%c%05lld.%03lld%01llds", Sec::S5, {V::Ms, V::Us100, _, _}},
    /* 23 */ {"%c%05lld.%03lld%02lld", Sec::S5, {V::Ms, V::Us10, _, _}},
    /* 24 */ {"%c%05lld.%03lld%02llds", Sec::S5, {V::Ms, V::Us10, _, _}},
    /* 25 */ {"%c%04lld.%03lld%03lld", Sec::S5, {V::Ms, V::Us, _, _}},
    /* 26 */ {"%c%04lld.%03lld%03llds", Sec::S5, {V::Ms, V::Us, _, _}},
    /* 27 */ {"%c%03lld.%03lld%03lld%01lld", Sec::S4, {V::Ms, V::Us, V::Ns100, _}},
    /* 28 */ {"%c%03lld.%03lld%03lld%01llds", Sec::S4, {V::Ms, V::Us, V::Ns100, _}},
    /* 29 */ {"%c%02lld.%03lld%03lld%02lld", Sec::S3, {V::Ms, V::Us, V::Ns10, _}},
    /* 30 */ {"%c%02lld.%03lld%03lld%02llds", Sec::S3, {V::Ms, V::Us, V::Ns10, _}},
    /* 31 */ {"%c%01lld.%03lld%03lld%03lld", Sec::S2, {V::Ms, V::Us, V::Ns, _}},
    /* 32 */ {"%c%01lld.%03lld%03lld%03llds", Sec::S2, {V::Ms, V::Us, V::Ns, _}},
    /* 33 */ {"%c%05lld%03lld", Sec::S5, {V::Ms, _, _, _}},
    /* 34 */ {"%c%05lld%03lldms", Sec::S5, {V::Ms, _, _, _}},
    /* 35 */ {"%c%05lld%03lld.%01lld", Sec::S5, {V::Ms, V::Us100, _, _}},
    /* 36 */ {"%c%05lld%03lld.%01lldms", Sec::S5, {V::Ms, V::Us100, _, _}},
    /* 37 */ {"%c%05lld%03lld.%02lld", Sec::S5, {V::Ms, V::Us10, _, _}},
    /* 38 */ {"%c%05lld%03lld.%02lldms", Sec::S5, {V::Ms, V::Us10, _, _}},
    /* 39 */ {"%c%04lld%03lld.%03lld", Sec::S5, {V::Ms, V::Us, _, _}},
    /* 40 */ {"%c%04lld%03lld.%03lldms", Sec::S5, {V::Ms, V::Us, _, _}},
    /* 41 */ {"%c%03lld%03lld.%03lld%01lld", Sec::S4, {V::Ms, V::Us, V::Ns100, _}},
    /* 42 */ {"%c%03lld%03lld.%03lld%01lldms", Sec::S4, {V::Ms, V::Us, V::Ns100, _}},
    /* 43 */ {"%c%02lld%03lld.%03lld%02lld", Sec::S3, {V::Ms, V::Us, V::Ns10, _}},
    /* 44 */ {"%c%02lld%03lld.%03lld%02lldms", Sec::S3, {V::Ms, V::Us, V::Ns10, _}},
    /* 45 */ {"%c%01lld%03lld.%03lld%03lld", Sec::S2, {V::Ms, V::Us, V::Ns, _}},
    /* 46 */ {"%c%01lld%03lld.%03lld%03lldms", Sec::S2, {V::Ms, V::Us, V::Ns, _}},
    /* 47 */ {"%c%04lld%03lld%03lld", Sec::S5, {V::Ms, V::Us, _, _}},
    /* 48 */ {"%c%04lld%03lld%03lldus", Sec::S5, {V::Ms, V::Us, _, _}},
    /* 49 */ {"%c%03lld%03lld%03lld.%01lld", Sec::S4, {V::Ms, V::Us, V::Ns100, _}},
    /* 50 */ {"%c%03lld%03lld%03lld.%01lldus", Sec::S4, {V::Ms, V::Us, V::Ns100, _}},
    /* 51 */ {"%c%02lld%03lld%03lld.%02lld", Sec::S3, {V::Ms, V::Us, V::Ns10, _}},
    /* 52 */ {"%c%02lld%03lld%03lld.%02lldus", Sec::S3, {V::Ms, V::Us, V::Ns10, _}},
    /* 53 */ {"%c%01lld%03lld%03lld.%03lld", Sec::S2, {V::Ms, V::Us, V::Ns, _}},
    /* 54 */ {"%c%01lld%03lld%03lld.%03lldus", Sec::S2, {V::Ms, V::Us, V::Ns, _}},
};

constexpr int kLayoutCount = static_cast<int>(sizeof(kLayouts) / sizeof(kLayouts[0]));

struct Parts {
    long long s, ms, us, ns, phase;
};

long long SecondsValue(Sec sec, const Parts& p)
{
    switch (sec) {
    case Sec::S: return p.s;
    case Sec::S5: return p.s % 100000;
    case Sec::S4: return p.s % 10000;
    case Sec::S3: return p.s % 1000;
    case Sec::S2: return p.s % 100;
    case Sec::SMs: return p.s * 1000 + p.ms;
    }
    return p.s;
}

long long Value(V v, const Parts& p, long long roundedDigit)
{
    switch (v) {
    case V::Ms: return p.ms;
    case V::Ms100: return p.ms / 100;
    case V::Ms10: return p.ms / 10;
    case V::Us: return p.us;
    case V::Us100: return p.us / 100;
    case V::Us10: return p.us / 10;
    case V::Ns: return p.ns;
    case V::Ns100: return p.ns / 100;
    case V::Ns10: return p.ns / 10;
    case V::NsRound: return roundedDigit;
    case V::Phase84: return p.phase / 84;
    case V::None: return 0;
    }
    return 0;
}

} // namespace

std::string RelTime::FormatText(int layout) const
{
    const Layout& l = kLayouts[layout > 0 && layout < kLayoutCount ? layout : 0];
    Parts p{seconds, ms, us, ns, phase};

    // The tenth-of-a-microsecond digit is rounded; 950 ns and more carry into
    // the microseconds and on up instead of printing a two-digit "10".
    long long digit = (p.ns + 50) / 100;
    if (digit >= 10 && l.v[2] == V::NsRound) {
        digit = 0;
        if (++p.us >= 1000) {
            p.us = 0;
            if (++p.ms >= 1000) {
                p.ms = 0;
                ++p.s;
            }
        }
    }
    // Excess arguments are ignored by the formatter, so every layout takes
    // the same five values.
    return win::FormatString(l.format, sign, SecondsValue(l.sec, p), Value(l.v[0], p, digit), Value(l.v[1], p, digit),
                             Value(l.v[2], p, digit), Value(l.v[3], p, digit));
}
