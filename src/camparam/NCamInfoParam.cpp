#include "camparam/NCamInfoParam.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <algorithm>

namespace {

// "yymmdd hh:mm:ss.ff" from the camera's "yymmddhhmmss" field and the two
// fraction fields; empty unless the text has exactly that shape.
std::string StampOf(const std::vector<std::string>& stampTexts)
{
    if (stampTexts.empty())
        return {};
    const std::vector<std::string> slashFields = SplitInfoFields(stampTexts.front(), '/');
    if (slashFields.size() < 2)
        return {};
    const std::vector<std::string> parts = SplitInfoFields(slashFields[1], ' ');
    if (parts.size() != 4 || parts[1].size() != 12)
        return {};
    const std::string& c = parts[1];
    return c.substr(0, 6) + " " + c.substr(6, 2) + ":" + c.substr(8, 2) + ":" + c.substr(10, 2) + "." + parts[2] +
           parts[3];
}

} // namespace

void CNCamInfoParam::ParseItem(const std::string& itemText, CBZ5CamParam& item) const
{
    const std::vector<std::string> f = SplitInfoFields(itemText, ' ');
    if (f.size() != 6 || !IsCamTypeWord(f[1]))
        return;
    item.TypeName = f[1];
    if (TrimText(f[1]) == "NONE")
        return;
    item.PortNo = InfoItemNumber(f[0]);
    item.HeadId = InfoItemNumber(f[2]);
    item.Value3 = InfoItemNumber(f[3]);
    const std::string& date = f[4];
    if (date.size() == 6)
        item.DateTime = date.substr(0, 2) + "/" + date.substr(2, 2) + "/" + date.substr(4, 2) + " " + f[5];
    else
        item.DateTime = "// " + f[5];
    item.Valid = true;
}

CBZ5CamParamList CNCamInfoParam::GetParamList() const
{
    CBZ5CamParamList list;
    for (const CBZ5CamParam& item : Items) {
        CBZ5CamParam entry = item;
        entry.Numbers.push_back(item.PortNo);
        if (TrimText(item.TypeName) == "G1R4") {
            for (uint32_t k = 1; k <= 3; ++k)
                entry.Numbers.push_back(static_cast<int32_t>(static_cast<uint32_t>(item.PortNo) + k));
        }
        list.push_back(std::move(entry));
    }
    return list;
}

void CNCamInfoParam::Parse(const std::string& text)
{
    SourceText = text;
    Items.clear();
    Truncated = false;
    const std::vector<std::string> fields = SplitInfoFields(text, '/');
    if (fields.empty())
        return;
    ItemCount = InfoItemNumber(fields[0]);
    if (ItemCount == 0)
        return;
    if (ItemCount < 0) {
        MixedTypes = false;
        return;
    }
    const size_t present = fields.size() - 1;
    Truncated = static_cast<size_t>(ItemCount) > present;
    // Only the item fields present are read, however large the count.
    std::vector<std::string> items(fields.begin() + 1, fields.end());
    TakeItems(items, std::min<size_t>(static_cast<size_t>(ItemCount), present));
}

std::string BuildNCamInfoText(const std::string& camInfoText, const std::vector<std::string>& valuesA,
                              const std::vector<std::string>& valuesB, const std::vector<std::string>& stampTexts)
{
    const CBZ5CamParamList units = CCamInfoParam(camInfoText).GetParamList();
    if (units.size() != valuesB.size())
        return {};
    if (valuesA.empty())
        return "0/";
    if (valuesA.size() < valuesB.size())
        return {};
    const std::string stamp = StampOf(stampTexts);
    std::string text = win::FormatString("%d", static_cast<int>(valuesB.size()));
    for (size_t i = 0; i < valuesB.size(); ++i)
        text += win::FormatString("/%d %s %s %s %s", units[i].PortNo, units[i].TypeName.c_str(), valuesB[i].c_str(),
                                  valuesA[i].c_str(), stamp.c_str());
    return text;
}
