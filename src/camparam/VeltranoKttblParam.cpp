#include "camparam/VeltranoKttblParam.h"

#include "camparam/VeltranoKtTbl.h"
#include "foundation/StringSplit.h"
#include "platform/win/AsciiText.h"
#include "platform/win/Format.h"


namespace {

struct ModelRow {
    const char* code;
    const char* name;
};

// In lookup order; bz, pz and l codes are stored blank-filled to four characters.
constexpr ModelRow kModels[] = {
    {"kt3", "Y3"}, {"kt4", "4100"}, {"kt3r", "Y3R"}, {"ktr3", "PJ-3"}, {"ktr4", "PJ-4"}, {"kt6", "6100"},
    {"ktr5", "PJ-5"}, {"ktu5", "PJ-5(VSunit)"}, {"ktp5", "PJ-5(TCunit)"}, {"ktr6", "PJ-6"}, {"ktk4", "Y4"},
    {"ktk5", "Y5"}, {"wkr5", "PJ-5G"}, {"wku5", "PJ-5G(VSunit)"}, {"wkp5", "PJ-5G(TCunit)"}, {"wkr6", "PJ-6G"},
    {"ktq5", "PJ-5(TC3unit)"}, {"wkq5", "PJ-5G(TC3unit)"}, {"ko", "ko"}, {"PJ2", "PJ2"}, {"bza0", "TP562"},
    {"bz1 ", "BZ-1"}, {"bz5 ", "BZ-5"}, {"bz3 ", "BZ-3"}, {"bz8 ", "BZ-8"}, {"N1W1", "N-CAM"}, {"G1R4", "LT-CAM"},
    {"pz1 ", "PZ-1"}, {"pz3 ", "PZ-3"}, {"pz4 ", "PZ-4"}, {"pz5 ", "PZ-5"}, {"pz6 ", "PZ-6"}, {"pz7 ", "PZ-7"},
    {"pz7s", "PZ-7S"}, {"bz1f", "BZ-1F"}, {"bz5f", "BZ-5F"}, {"bz8f", "BZ-8F"}, {"l1m ", "L1m"}, {"l1v ", "L1v"},
    {"l5  ", "L5"}, {"l5_ ", "L5"}, {"NONE", "none"},
};

// The first n characters lower-cased equal `lower`; false for a shorter code.
bool StartsLower(const std::string& code, size_t n, const char* lower)
{
    return code.size() >= n && win::EqualsNoCase(std::string_view(code).substr(0, n), lower);
}

// "%-4s" of the type and the CID right-aligned and zero-filled to four
// characters; neither is cut when longer.
std::string KeyText(const std::string& type, const std::string& cid)
{
    std::string key = type;
    if (key.size() < 4)
        key.append(4 - key.size(), ' ');
    if (cid.size() < 4)
        key.append(4 - cid.size(), '0');
    return key + cid;
}

} // namespace

CVeltranoKttblParam::CVeltranoKttblParam(std::string nickname, std::string devType, std::string ipAddress,
                                         std::string cid, int32_t number1, int32_t number2, int32_t portNo,
                                         std::string headId, std::string extra)
    : Nickname(std::move(nickname)), IpAddress(std::move(ipAddress)), DevType(std::move(devType)),
      Cid(std::move(cid)), PortText(DigitText0To8(portNo)), PortNo(portNo), Number1(number1), Number2(number2),
      HeadId(std::move(headId)), Extra(std::move(extra))
{
}

bool CVeltranoKttblParam::IsKt() const
{
    return DevType.size() >= 2 && (DevType.compare(0, 2, "kt") == 0 || DevType.compare(0, 2, "wk") == 0);
}

bool CVeltranoKttblParam::IsBz() const
{
    return StartsLower(DevType, 2, "bz");
}

bool CVeltranoKttblParam::IsPz() const
{
    return StartsLower(DevType, 2, "pz");
}

bool CVeltranoKttblParam::IsPz7() const
{
    return DevType == "pz7";
}

bool CVeltranoKttblParam::IsPz7s() const
{
    return DevType == "pz7s";
}

bool CVeltranoKttblParam::IsPz7Family() const
{
    return DevType.find("pz7") != std::string::npos;
}

bool CVeltranoKttblParam::IsBz8Type() const
{
    return DevType.find("bz8") != std::string::npos;
}

bool CVeltranoKttblParam::IsBz2Type() const
{
    return DevType.find("bz2") != std::string::npos;
}

bool CVeltranoKttblParam::IsTypeNone() const
{
    return DevType == "NONE";
}

bool CVeltranoKttblParam::IsTypeG1R4() const
{
    return DevType == "G1R4";
}

bool CVeltranoKttblParam::IsL() const
{
    return IsL1m() || IsL1v() || IsL5();
}

bool CVeltranoKttblParam::IsL1m() const
{
    return StartsLower(DevType, 3, "l1m");
}

bool CVeltranoKttblParam::IsL1v() const
{
    return StartsLower(DevType, 3, "l1v");
}

bool CVeltranoKttblParam::IsL5() const
{
    return StartsLower(DevType, 2, "l5");
}

bool CVeltranoKttblParam::IsNCam() const
{
    if (DevType.size() < 4)
        return false;
    for (const char* word : {"N1W1", "N2W2", "G1R4", "N-CAM", "LT-CAM"}) {
        if (win::EqualsNoCase(DevType, word))
            return true;
    }
    return false;
}

bool CVeltranoKttblParam::IsBz5() const
{
    return StartsLower(DevType, 4, "bz5 ") || StartsLower(DevType, 4, "bz5f");
}

bool CVeltranoKttblParam::HasHeadKind() const
{
    return (IsBz() || IsL5()) && (Kind == 2 || Kind == 3 || Kind == 4);
}

bool CVeltranoKttblParam::IsListedCamera() const
{
    return (IsBz() || IsPz() || IsL()) && Kind == 1;
}

bool CVeltranoKttblParam::IsN1W1Head() const
{
    return (IsBz() || IsL5()) && Kind == 2;
}

bool CVeltranoKttblParam::IsN2W2Head() const
{
    return (IsBz() || IsL5()) && Kind == 3;
}

bool CVeltranoKttblParam::IsG1R4Head() const
{
    return IsBz() && Kind == 4;
}

bool CVeltranoKttblParam::IsN1W1HeadFrom10000() const
{
    return IsN1W1Head() && win::ParseLeadingInt(HeadId) >= 10000;
}

std::string CVeltranoKttblParam::GetText() const
{
    std::string text = Nickname + "," + (IpAddress.empty() ? std::string(" ") : IpAddress) + "," + DevType + "," + Cid;
    if (!PortText.empty())
        text += "," + PortText;
    return text;
}

void CVeltranoKttblParam::SetKind(int32_t kind)
{
    Kind = kind >= 0 && kind <= 4 ? kind : 5;
}

void CVeltranoKttblParam::SetModeFromText(const std::string& word)
{
    if (word == "N1W1")
        Kind = 2;
    else if (word == "N2W2")
        Kind = 3;
    else if (word == "G1R4")
        Kind = 4;
}

void CVeltranoKttblParam::Reset()
{
    *this = CVeltranoKttblParam();
}

bool CVeltranoKttblParam::SameEntry(const CVeltranoKttblParam& o) const
{
    return Nickname == o.Nickname && IpAddress == o.IpAddress && DevType == o.DevType && Cid == o.Cid &&
           PortNo == o.PortNo && PortText == o.PortText && Kind == o.Kind && HeadId == o.HeadId && Extra == o.Extra;
}

std::string KindToModeText(int32_t kind)
{
    switch (kind) {
    case 2: return "N1W1";
    case 3: return "N2W2";
    case 4: return "G1R4";
    default: return {};
    }
}

std::string DigitText0To8(int32_t n)
{
    return n >= 0 && n <= 8 ? std::string(1, static_cast<char>('0' + n)) : std::string();
}

bool IsDevTypeGroup5(const std::string& code)
{
    return code.size() >= 4 && code[3] == '5' && (code[2] == 'u' || code[2] == 'p' || code[2] == 'q');
}

bool IsDevTypeGroup5OrR(const std::string& code)
{
    return IsDevTypeGroup5(code) || (code.size() >= 3 && code[2] == 'r');
}

std::string DeviceTypeToModelName(const std::string& code)
{
    const std::string trimmed = TrimText(code);
    for (const ModelRow& row : kModels) {
        if (TrimText(row.code) == trimmed)
            return row.name;
    }
    return code;
}

std::string ModelNameToDeviceType(const std::string& name)
{
    const std::string trimmed = TrimText(name);
    for (const ModelRow& row : kModels) {
        if (trimmed == row.name)
            return row.code;
    }
    return name;
}

std::string LookupNickname(const CVeltranoKtTbl& table, const CVeltranoKttblParam& entry)
{
    const std::string type = TrimText(entry.DevType);
    const std::string cid = TrimText(entry.Cid);
    const std::string mode = KindToModeText(entry.Kind);
    const std::string head = TrimText(entry.HeadId);
    std::string result = KeyText(type, cid);
    for (const CVeltranoKttblParam& row : table) {
        const std::string rowType = TrimText(row.DevType);
        const std::string rowCid = TrimText(row.Cid);
        // A head is named by its own row; the camera's row names it only when the head has none.
        if (rowType == mode && rowCid == head)
            return row.Nickname;
        if (rowType == type && rowCid == cid)
            result = row.Nickname;
    }
    return result;
}

void RefreshNicknames(CVeltranoKtTbl& target, const CVeltranoKtTbl& source)
{
    for (CVeltranoKttblParam& entry : target)
        entry.Nickname = LookupNickname(source, entry);
}
