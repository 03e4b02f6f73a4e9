// Time stamps read from recording texts are outside input: every reader must
// either produce a valid stamp or throw its declared exception, and a valid
// stamp must survive its own text.

#include "common/AbsTime.h"
#include "common/RelTime.h"
#include "common/SdbgLog.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void CheckStamp(const AbsTime& t)
{
    if (!t.IsValid())
        std::abort();
    for (int layout = 0; layout <= 8; ++layout)
        (void)t.Format(layout);
    (void)t.FormatCompact(true);

    const AbsTime back = AbsTime::FromFracText(t.Format(4), 0, 4);
    if (!(back == t) || back.date.year != t.date.year || back.date.month != t.date.month ||
        back.date.day != t.date.day || back.date.hour != t.date.hour)
        std::abort();

    AbsTime rounded(t);
    for (int n : {0, 2, 3, 6, 9})
        if (!rounded.RoundTo(n))
            std::abort();
    const RelTime d = RelTime::Difference(t, rounded);
    if (d.ms > 999 || d.us > 999 || d.ns > 999 || d.ms < 0 || d.us < 0 || d.ns < 0)
        std::abort();
    for (int layout = 0; layout <= 55; ++layout)
        (void)d.FormatText(layout);
    try {
        (void)AbsTime::AbsTimePlusFrames(t, 3, -7, 6);
        (void)AbsTime::AbsTimePlusFrames(t, 1000000, 123456789, 7);
    } catch (const AbsTime::Invalid_arg&) {
        // beyond the representable years
    }
}

template <class Make>
void Try(Make make)
{
    try {
        CheckStamp(make());
    } catch (const AbsTime::Invalid_arg&) {
    } catch (const YMDhms::Invalid_arg&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Error reports go to a scratch folder, not beside the fuzzer.
    char folder[] = "/tmp/varir-fuzz-XXXXXX";
    if (mkdtemp(folder))
        DebugLog().SetFile(folder, "usrmisc.log", 100000, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int mode = 0; mode <= 1; ++mode) {
        Try([&] { return AbsTime(text, mode, 4, true); });
        Try([&] { return AbsTime(text, mode, 1, false); });
        Try([&] { return AbsTime::FromFracText(text, mode, 6); });
    }
    // Four texts separated by '|'.
    std::string_view rest = text;
    std::string_view parts[4];
    for (auto& part : parts) {
        const size_t bar = rest.find('|');
        part = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    Try([&] { return AbsTime::FromParts(parts[0], parts[1], parts[2], parts[3], 4, size % 2 == 0); });
    return 0;
}
