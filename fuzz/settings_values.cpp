// Values of settings files are text anyone can edit: the compressor choice,
// hexadecimal maps, sizes and ranges must read any text without fault, and
// what a reader accepted reads back the same once written.

#include "formats/CompVars.h"
#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"
#include "platform/win/AsciiText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const CompVars vars = CompVarsFromText(text);
    const std::string written = CompVarsToText(vars);
    if (CompVarsToText(CompVarsFromText(written)) != written)
        std::abort();

    std::vector<int> values;
    ParseHexValues(text, values);
    std::map<int, int> map;
    ParseKeyHexMap(text, map);

    int32_t width = -1, height = -1;
    ParseSizeText(text, width, height);
    int w = 0, h = 0;
    ParseSizePair(text, w, h);
    (void)ParseSizeOrZero(text);
    int32_t first = -1, last = -1;
    const int read = ParseRangeText(text, first, last);
    if (read < -1 || read > 2)
        std::abort();

    (void)IsNumericCString(text);
    (void)IsNumberInRange(text, -1.0, 1.0);
    uint64_t hex = 0;
    win::ParseHexDigits(text, hex);
    return 0;
}
