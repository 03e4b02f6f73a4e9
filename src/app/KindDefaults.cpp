#include "app/KindDefaults.h"

#include "app/AppSettings.h"
#include "docview/BNLightDoc.h"

std::string KindColorName(int docType)
{
    switch (docType) {
    case 0: return "TVR";
    case 1: return "AVI";
    case 3: return "BMP";
    case 4: return "JPG";
    case 5: return "TIF";
    case 6: return "WMV";
    case 8: return "X9";
    case 9: return "BZ";
    case 13: return "PZ";
    case 15:
    case 16:
    case 17: return "DAze";
    case 18: return "KT";
    default: return {};
    }
}

void ApplyKindDefaults(const AppSettings& settings, CBNLightDoc& doc)
{
    const std::string name = KindColorName(doc.GetDocType());
    if (name.empty())
        return;
    if (const KindColors* colors = settings.FindKindColors(name))
        doc.SetKindValues({static_cast<int>(colors->background), static_cast<int>(colors->textBackground),
                           static_cast<int>(colors->text), colors->value4, colors->value5});
}
