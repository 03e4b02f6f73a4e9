#include "camera/bar/CTHubConnectInfo.h"

#include "platform/win/Format.h"

#include <algorithm>
#include <utility>
#include <cstdlib>

namespace {

// Decimal reading as atoi does: blanks and a sign, digits up to the first
// other character, 0 without digits.
int32_t DecimalValue(const std::string& text)
{
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

std::string SortKey(const CTHubPathInfo& entry)
{
    return entry.Master.LevelText + entry.Slave.LevelText;
}

bool CameraLevel(const std::string&, const std::string& kind)
{
    return kind == "C";
}

bool KoCameraLevel(const std::string& port, const std::string& kind)
{
    return port == "-" && kind == "C";
}

} // namespace

void SplitFirstToken(std::string& text, const std::string& delimiter, std::string& head)
{
    const size_t at = text.find(delimiter);
    if (at == std::string::npos || at == 0) {
        head = text;
        text.clear();
        return;
    }
    head = text.substr(0, at);
    text.erase(0, at + delimiter.size());
}

void CTHubInfo::SetLevel(int32_t level)
{
    Level = level;
    LevelText = std::string(1, static_cast<char>(level <= 9 ? level + 48 : level + 55));
}

void CTHubInfo::SetKind(const std::string& kind)
{
    Kind = kind;
    IsCamera = !kind.empty() && kind[0] == 'C';
}

void CTHubInfo::ResetBlank()
{
    HubId = " ";
    Port = " ";
    Kind = " ";
    IsCamera = false;
    Parsed = false;
}

void CTHubInfo::ParseWith(const std::string& text, bool (*match)(const std::string&, const std::string&))
{
    std::string rest = text;
    std::string hub;
    SplitFirstToken(rest, "/", hub);
    HubId = win::FormatString("%04X", static_cast<unsigned>(DecimalValue(hub)));
    for (int32_t level = 0;; ++level) {
        std::string port;
        std::string kind;
        SplitFirstToken(rest, ".", port);
        SplitFirstToken(rest, "/", kind);
        if (match(port, kind)) {
            SetPort(port);
            SetLevel(level);
            SetKind(kind);
            break;
        }
        if (rest.empty())
            break;
    }
    Parsed = true;
}

void CTHubInfo::Parse(const std::string& text)
{
    ParseWith(text, CameraLevel);
}

void CKoTHubInfo::Parse(const std::string& text)
{
    ParseWith(text, KoCameraLevel);
}

bool CTHubPathInfo::Parse(const std::string& path, const std::string& key, const std::string& devType,
                          const std::string& cameraName, const std::string& docName)
{
    const size_t semicolon = path.find(';');
    std::string master = semicolon == std::string::npos ? path : path.substr(0, semicolon);
    std::string slave = semicolon == std::string::npos ? path : path.substr(semicolon + 1);
    std::string token;
    SplitFirstToken(master, ".", token);
    if (token == "M") {
        Master.Parse(master);
        MasterKo.Parse(master);
    }
    SplitFirstToken(slave, ".", token);
    if (token == "S")
        Slave.Parse(slave);
    Key = key;
    DevType = devType;
    CameraName = cameraName;
    DocName = docName;
    return true;
}

bool CTHubPathInfo::SetBlank(const std::string& cameraName, const std::string& docName)
{
    Master.ResetBlank();
    Slave.ResetBlank();
    Key = " ";
    DevType = " ";
    CameraName = cameraName;
    DocName = docName;
    Enabled = false;
    return true;
}

void CTHubConnectInfo::AddCameraPath(int32_t node, const std::string& path, const std::string& key,
                                     const std::string& devType, const std::string& cameraName,
                                     const std::string& docName)
{
    CTHubPathInfo entry;
    entry.Parse(path, key, devType, cameraName, docName);
    Paths.push_back(std::move(entry));
    NodeKeys.emplace(node, key);
}

void CTHubConnectInfo::AddBlankEntry(int32_t /*node*/, const std::string& cameraName, const std::string& docName)
{
    CTHubPathInfo entry;
    entry.SetBlank(cameraName, docName);
    Paths.push_back(std::move(entry));
}

void CTHubConnectInfo::ClearPaths()
{
    Paths.clear();
    SortedPaths.clear();
}

void CTHubConnectInfo::SortPaths()
{
    if (Paths.empty())
        return;
    SortedPaths = Paths;
    // std::string compares its bytes as unsigned characters, a prefix first.
    std::sort(SortedPaths.begin(), SortedPaths.end(),
              [](const CTHubPathInfo& a, const CTHubPathInfo& b) { return SortKey(a) < SortKey(b); });
}

bool CTHubConnectInfo::FindNodeKey(int32_t node, std::string& key) const
{
    const auto found = NodeKeys.find(node);
    if (found == NodeKeys.end())
        return false;
    key = found->second;
    return true;
}

const CTHubPathInfo* CTHubConnectInfo::FindFirst(const std::vector<CTHubPathInfo>& list, int32_t node) const
{
    std::string key;
    if (!FindNodeKey(node, key))
        return nullptr;
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const CTHubPathInfo& entry) { return entry.Key == key; });
    return found == list.end() ? nullptr : &*found;
}

CTHubPathInfo* CTHubConnectInfo::FindFirst(std::vector<CTHubPathInfo>& list, int32_t node) const
{
    return const_cast<CTHubPathInfo*>(FindFirst(std::as_const(list), node));
}

template <class F>
void CTHubConnectInfo::ForEachList(int32_t node, F&& change)
{
    for (std::vector<CTHubPathInfo>* list : {&Paths, &SortedPaths}) {
        if (CTHubPathInfo* entry = FindFirst(*list, node))
            change(*list, *entry);
    }
}

void CTHubConnectInfo::RemoveNode(int32_t node)
{
    ForEachList(node, [](std::vector<CTHubPathInfo>& list, CTHubPathInfo& entry) {
        list.erase(list.begin() + (&entry - list.data()));
    });
}

void CTHubConnectInfo::ReparseNode(int32_t node, const std::string& path)
{
    ForEachList(node, [&](std::vector<CTHubPathInfo>&, CTHubPathInfo& entry) {
        CTHubPathInfo fresh;
        fresh.Parse(path, entry.Key, entry.DevType, entry.CameraName, entry.DocName);
        entry = std::move(fresh);
    });
}

void CTHubConnectInfo::DisableNode(int32_t node)
{
    ForEachList(node, [](std::vector<CTHubPathInfo>&, CTHubPathInfo& entry) { entry.Enabled = false; });
}

template <class Get>
auto CTHubConnectInfo::ByNode(int32_t node, Get&& get, decltype(get(CTHubPathInfo{})) absent) const
{
    const CTHubPathInfo* entry = FindFirst(Paths, node);
    return entry != nullptr ? get(*entry) : absent;
}

int32_t CTHubConnectInfo::GetNodeFlagFirst(int32_t node) const
{
    if (!NodeKeys.contains(node))
        return -1;
    return ByNode(node, [](const CTHubPathInfo& e) { return e.Master.IsCamera ? 1 : 0; }, 0);
}

int32_t CTHubConnectInfo::GetNodeFlagSecond(int32_t node) const
{
    if (!NodeKeys.contains(node))
        return -1;
    return ByNode(node, [](const CTHubPathInfo& e) { return e.Slave.IsCamera ? 1 : 0; }, 0);
}

int32_t CTHubConnectInfo::GetNodeFlagKo(int32_t node) const
{
    if (!NodeKeys.contains(node))
        return -1;
    return ByNode(node, [](const CTHubPathInfo& e) { return e.MasterKo.IsCamera ? 1 : 0; }, 0);
}

std::string CTHubConnectInfo::GetMasterHubId(int32_t node) const
{
    return ByNode(node, [](const CTHubPathInfo& e) { return e.Master.HubId; }, std::string());
}

int32_t CTHubConnectInfo::GetNodeValue1(int32_t node) const
{
    return ByNode(node, [](const CTHubPathInfo& e) { return e.Value1; }, 0);
}

int32_t CTHubConnectInfo::GetNodeValue2(int32_t node) const
{
    return ByNode(node, [](const CTHubPathInfo& e) { return e.Value2; }, 0);
}

int32_t CTHubConnectInfo::GetNodeValue3(int32_t node) const
{
    return ByNode(node, [](const CTHubPathInfo& e) { return e.Value3; }, 0);
}

int32_t CTHubConnectInfo::GetNodeMasterNumber(int32_t node) const
{
    return ByNode(node, [](const CTHubPathInfo& e) { return e.Master.Number; }, 0);
}

int32_t CTHubConnectInfo::GetNodeSlaveNumber(int32_t node) const
{
    return ByNode(node, [](const CTHubPathInfo& e) { return e.Slave.Number; }, 0);
}

void CTHubConnectInfo::SetNodeValue1(int32_t node, const std::string& text)
{
    ForEachList(node, [&](auto&, CTHubPathInfo& e) {
        e.Value1Text = text;
        e.Value1 = DecimalValue(text);
    });
}

void CTHubConnectInfo::SetNodeValue2(int32_t node, const std::string& text)
{
    ForEachList(node, [&](auto&, CTHubPathInfo& e) {
        e.Value2Text = text;
        e.Value2 = DecimalValue(text);
    });
}

void CTHubConnectInfo::SetNodeValue3(int32_t node, const std::string& text)
{
    ForEachList(node, [&](auto&, CTHubPathInfo& e) {
        e.Value3Text = text;
        e.Value3 = DecimalValue(text);
    });
}

void CTHubConnectInfo::SetNodeMasterNumber(int32_t node, const std::string& text)
{
    ForEachList(node, [&](auto&, CTHubPathInfo& e) {
        e.Master.NumberText = text;
        e.Master.Number = DecimalValue(text);
    });
}

void CTHubConnectInfo::SetNodeSlaveNumber(int32_t node, const std::string& text)
{
    ForEachList(node, [&](auto&, CTHubPathInfo& e) {
        e.Slave.NumberText = text;
        e.Slave.Number = DecimalValue(text);
    });
}

const CTHubPathInfo* CTHubConnectInfo::GetEntry(size_t index) const
{
    return index < Paths.size() ? &Paths[index] : nullptr;
}

const CTHubPathInfo* CTHubConnectInfo::GetSortedEntry(size_t index) const
{
    return index < SortedPaths.size() ? &SortedPaths[index] : nullptr;
}

#define VARIR_SORTED_GETTER(Type, Name, expression, absent) \
    Type CTHubConnectInfo::GetSorted##Name(size_t index) const \
    { \
        const CTHubPathInfo* e = GetSortedEntry(index); \
        return e != nullptr ? (expression) : (absent); \
    }

VARIR_SORTED_GETTER(std::string, Value1Text, e->Value1Text, std::string())
VARIR_SORTED_GETTER(std::string, Key, e->Key, std::string())
VARIR_SORTED_GETTER(std::string, DevType, e->DevType, std::string())
VARIR_SORTED_GETTER(std::string, CameraName, e->CameraName, std::string())
VARIR_SORTED_GETTER(std::string, MasterHubId, e->Master.HubId, std::string())
VARIR_SORTED_GETTER(std::string, MasterLevelText, e->Master.LevelText, std::string())
VARIR_SORTED_GETTER(std::string, MasterPort, e->Master.Port, std::string())
VARIR_SORTED_GETTER(std::string, SlaveHubId, e->Slave.HubId, std::string())
VARIR_SORTED_GETTER(std::string, SlaveLevelText, e->Slave.LevelText, std::string())
VARIR_SORTED_GETTER(std::string, SlavePort, e->Slave.Port, std::string())
VARIR_SORTED_GETTER(int32_t, Value1, e->Value1, 0)
VARIR_SORTED_GETTER(int32_t, Value2, e->Value2, 0)
VARIR_SORTED_GETTER(int32_t, MasterNumber, e->Master.Number, 0)
VARIR_SORTED_GETTER(int32_t, SlaveNumber, e->Slave.Number, 0)
VARIR_SORTED_GETTER(int32_t, MasterLevel, e->Master.Level, -1)
VARIR_SORTED_GETTER(int32_t, SlaveLevel, e->Slave.Level, -1)
VARIR_SORTED_GETTER(int32_t, MasterIsCamera, e->Master.IsCamera ? 1 : 0, 0)
VARIR_SORTED_GETTER(int32_t, SlaveIsCamera, e->Slave.IsCamera ? 1 : 0, 0)

#undef VARIR_SORTED_GETTER
