// Feeds arbitrary bytes to the CSTS and NOTE record parsers; the first byte
// chooses how many CST records to ask for.

#include "formats/CstNoteCst.h"
#include "formats/CstNoteNote.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CstNote::Note note;
    if (note.Parse(data + 1, size - 1))
        note.Build();
    CstNote::Cst cst(data + 1, size - 1, data[0]);
    for (const CstNote::Bytes& record : cst.Records()) {
        std::string text;
        int32_t a = 0, b = 0;
        int16_t s = 0;
        CstNote::Cst::GetText(record, text);
        CstNote::Cst::GetPair1003(record, a, b);
        CstNote::Cst::GetShort1008(record, s);
        CstNote::Bytes copy = record;
        CstNote::Cst::SetInt1009(copy, 1);
    }
    return 0;
}
