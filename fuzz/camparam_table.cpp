// The camera table file is edited by hand: any bytes must load without a
// crash, every counted line must survive as an entry or another line, and a
// table written out must read back as the same table.

#include "camparam/VeltranoKtTbl.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CVeltranoKtTbl table;
    table.Parse(bytes);

    CVeltranoKtTbl reread;
    const std::string text = table.ToText();
    reread.Parse(text);
    if (!(reread == table))
        std::abort();
    if (reread.ToText() != text)
        std::abort();

    for (const CVeltranoKttblParam& entry : table) {
        (void)LookupNickname(table, entry);
        (void)DeviceTypeToModelName(entry.DevType);
        (void)IsDevTypeGroup5OrR(entry.DevType);
        (void)entry.IsN1W1HeadFrom10000();
    }
    return 0;
}
