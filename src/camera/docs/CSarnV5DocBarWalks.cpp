#include "camera/docs/CSarnV5Doc.h"

// BZ5 heads of kinds 2 to 4 and L5 heads of kinds 2 and 3.
bool CSarnV5Doc::HasChipSelection()
{
    const int32_t kind = TableEntry().Kind;
    if (IsBz5())
        return kind >= 2 && kind <= 4;
    return IsL5() && (kind == 2 || kind == 3);
}

int CSarnV5Doc::SetRecRateAndSizePair(const std::string& rate, const std::string& size)
{
    return SetRecFrameRateSize(rate, size) ? 1 : 0;
}
