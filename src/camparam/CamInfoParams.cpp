#include "camparam/CamInfoParams.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

namespace {

constexpr size_t kMaxItems = 8;

std::string TypeWordOf(const CBZ5CamParam& item)
{
    return TrimText(item.TypeName);
}

// "unit port type head value" into the item; noneValid tells whether a "NONE" item is accepted.
void ParseUnitItem(const std::string& itemText, CBZ5CamParam& item, bool noneValid)
{
    const std::vector<std::string> f = SplitInfoFields(itemText, ' ');
    if (f.size() != 5 || !IsCamTypeWord(f[2]))
        return;
    item.TypeName = f[2];
    if (!noneValid && TrimText(f[2]) == "NONE")
        return;
    item.UnitNo = InfoItemNumber(f[0]);
    item.PortNo = InfoItemNumber(f[1]);
    item.HeadId = InfoItemNumber(f[3]);
    item.Value2 = InfoItemNumber(f[4]);
    item.Valid = true;
}

} // namespace

std::vector<std::string> SplitInfoFields(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    TokenizeString(fields, text.c_str(), separator, '\0', false);
    return fields;
}

int32_t InfoItemNumber(const std::string& text)
{
    return static_cast<int32_t>(std::clamp<long long>(win::ParseLeadingInt(text), INT_MIN, INT_MAX));
}

bool IsCamTypeWord(const std::string& field)
{
    const std::string word = TrimText(field);
    return word == "NONE" || word == "N1W1" || word == "G1R4" || word == "N2W2";
}

CBZ5CamParam& CBaseInfoParam::GetItem(int32_t index)
{
    return Items.at(static_cast<size_t>(index));
}

const CBZ5CamParam& CBaseInfoParam::GetItem(int32_t index) const
{
    return Items.at(static_cast<size_t>(index));
}

int32_t CBaseInfoParam::CountHeadIds() const
{
    std::set<int32_t> heads;
    for (const CBZ5CamParam& item : Items)
        heads.insert(item.HeadId);
    return static_cast<int32_t>(heads.size());
}

int32_t CBaseInfoParam::CountNonNone() const
{
    return static_cast<int32_t>(
        std::count_if(Items.begin(), Items.end(), [](const CBZ5CamParam& i) { return TypeWordOf(i) != "NONE"; }));
}

bool CBaseInfoParam::GetDuplicateHeadList(CBZ5CamParamList& out) const
{
    out.clear();
    const CBZ5CamParamList list = GetParamList();
    for (size_t i = 0; i < list.size(); ++i) {
        const CBZ5CamParam& e = list[i];
        const std::string type = TypeWordOf(e);
        if (type == "NONE")
            continue;
        if (type == "G1R4" && e.Numbers.size() > 4) {
            out.push_back(e);
            continue;
        }
        for (size_t j = 0; j < list.size(); ++j) {
            if (j != i && TypeWordOf(list[j]) == type && list[j].HeadId == e.HeadId) {
                out.push_back(e);
                break;
            }
        }
    }
    return !out.empty();
}

CBZ5CamParamList CBaseInfoParam::GetParamList() const
{
    std::map<int32_t, CBZ5CamParam> units;
    for (const CBZ5CamParam& item : Items) {
        auto [at, added] = units.try_emplace(item.UnitNo, item);
        at->second.Numbers.push_back(item.PortNo);
    }
    CBZ5CamParamList list;
    for (auto& [unit, entry] : units)
        list.push_back(std::move(entry));
    return list;
}

void CBaseInfoParam::TakeItems(const std::vector<std::string>& fields, size_t count)
{
    bool n1w1 = false;
    bool multiPort = false;
    for (size_t i = 0; i < count && i < fields.size(); ++i) {
        CBZ5CamParam item;
        ParseItem(TrimText(fields[i]), item);
        if (!item.Valid)
            continue;
        const std::string type = TypeWordOf(item);
        n1w1 = n1w1 || type == "N1W1";
        multiPort = multiPort || type == "G1R4" || type == "N2W2";
        Items.push_back(item);
    }
    MixedTypes = n1w1 && multiPort;
}

void CBaseInfoParam::Parse(const std::string& text)
{
    SourceText = text;
    Items.clear();
    // Every item is followed by a comma: the field after the last one is never an item.
    const std::vector<std::string> fields = SplitInfoFields(text, ',');
    const size_t count = fields.empty() ? 0 : std::min(fields.size() - 1, kMaxItems);
    TakeItems(fields, count);
}

int32_t CBaseInfoParam::GetHeadIdByPort(int32_t portNo) const
{
    for (const CBZ5CamParam& e : GetParamList()) {
        if (e.PortNo == portNo)
            return e.HeadId;
    }
    return -1;
}

int32_t CBaseInfoParam::GetPortByHeadId(int32_t headId, const std::string& typeName) const
{
    for (const CBZ5CamParam& e : GetParamList()) {
        if (e.TypeName == typeName && e.HeadId == headId)
            return e.PortNo;
    }
    return -1;
}

bool CBaseInfoParam::CoversItems(const CBZ5CamParamList& list) const
{
    if (Items.size() < list.size())
        return false;
    for (const CBZ5CamParam& x : Items) {
        const auto y = std::find_if(list.begin(), list.end(), [&](const CBZ5CamParam& c) { return c.PortNo == x.PortNo; });
        if (y != list.end() ? y->TypeName != x.TypeName : TypeWordOf(x) != "NONE")
            return false;
    }
    return true;
}

void CPoInfoParam::ParseItem(const std::string& itemText, CBZ5CamParam& item) const
{
    const std::vector<std::string> f = SplitInfoFields(itemText, ' ');
    if (f.size() != 4 || !IsCamTypeWord(f[1]))
        return;
    item.PortNo = InfoItemNumber(f[0]);
    item.TypeName = f[1];
    item.HeadId = InfoItemNumber(f[2]);
    item.Value2 = InfoItemNumber(f[3]);
    item.Valid = true;
}

CBZ5CamParamList CPoInfoParam::GetParamList() const
{
    CBZ5CamParamList out;
    std::map<std::string, CBZ5CamParam> groups; // keyed by "%d,%s" of head ID and type
    for (const CBZ5CamParam& item : Items) {
        const std::string type = TypeWordOf(item);
        if (type != "G1R4" && type != "N2W2") {
            out.push_back(item);
            continue;
        }
        const std::string key = win::FormatString("%d,%s", item.HeadId, item.TypeName.c_str());
        auto [at, added] = groups.try_emplace(key, item);
        if (added)
            out.push_back(item);
        at->second.Numbers.push_back(item.PortNo);
    }
    for (const auto& keyed : groups) {
        const CBZ5CamParam& group = keyed.second;
        const auto first =
            std::find_if(out.begin(), out.end(), [&](const CBZ5CamParam& e) { return e.PortNo == group.PortNo; });
        if (first != out.end())
            *first = group;
    }
    return out;
}

void CCamInfoParam::ParseItem(const std::string& itemText, CBZ5CamParam& item) const
{
    ParseUnitItem(itemText, item, false);
}

void CCamcfgExParam::ParseItem(const std::string& itemText, CBZ5CamParam& item) const
{
    ParseUnitItem(itemText, item, true);
}
