#include "wave/GraphSettings.h"

#include "foundation/IniFile.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "wave/WaveBlock.h"

#include <cctype>
#include <cstdlib>
#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kDefaultColors[] = {0x00FFFF, 0xFF00FF, 0xFFFF00, 0x0000FF, 0x00FF00,
                                       0xFF0000, 0x008000, 0x000080, 0x008080, 0x800000,
                                       0x800080, 0x808000, 0x000000, 0x808080, 0xFFFFFF};

constexpr int kMaxLineColors = 4096;

long ToLong(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

void CopyField(char* field, size_t width, const std::string& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(text.size(), width));
}

std::string FieldText(const char* field, size_t width)
{
    return wave::GetText(reinterpret_cast<const uint8_t*>(field), width);
}

// Reads the lists in order; fails at the first one whose count differs from
// the first list's (or when the first is empty).
bool ReadLists(const RIniFile& ini, const char* section, const std::vector<const char*>& keys,
               std::vector<std::vector<std::string>>& lists)
{
    lists.assign(keys.size(), {});
    for (size_t i = 0; i < keys.size(); ++i) {
        const int count = ReadIniList(ini, section, keys[i], lists[i]);
        if (i == 0 ? count == 0 : lists[i].size() != lists[0].size())
            return false;
    }
    return true;
}

std::string JoinItems(const std::vector<std::string>& items)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i)
            text += ',';
        text += EscapeListItem(items[i]);
    }
    return text;
}

} // namespace

std::string EscapeListItem(const std::string& item)
{
    if (item.empty())
        return "%00";
    std::string out;
    for (char c : item) {
        if (c == ',')
            out += "%2C";
        else if (c == '%')
            out += "%25";
        else
            out += c;
    }
    return out;
}

std::string UnescapeListItem(const std::string& item)
{
    std::string out;
    for (size_t i = 0; i < item.size(); ++i) {
        if (item[i] == '%' && i + 2 < item.size() && std::isxdigit(static_cast<unsigned char>(item[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(item[i + 2]))) {
            const int value = static_cast<int>(std::strtol(item.substr(i + 1, 2).c_str(), nullptr, 16));
            if (value != 0)
                out += static_cast<char>(value);
            i += 2;
        } else {
            out += item[i];
        }
    }
    return out;
}

int ReadIniList(const RIniFile& ini, const char* section, const char* key, std::vector<std::string>& out)
{
    out.clear();
    const std::string value = ini.GetString(section, key, "");
    if (value.empty())
        return 0;
    SplitCString(value, ',', out, false);
    for (std::string& item : out)
        item = UnescapeListItem(item);
    return static_cast<int>(out.size());
}

bool ReadGraphChannelLines(const RIniFile& ini, WaveChannelInfo& record)
{
    std::vector<std::vector<std::string>> l;
    if (!ReadLists(ini, "GRD_GCHC",
                   {"GCHC_IDXDEV", "GCHC_IDXCH_", "GCHC_IDXSGC", "GCHC_TYPLINE", "GCHC_COLLINE", "GCHC_ONOFF",
                    "GCHC_ONOFF_LE"},
                   l))
        return false;
    for (size_t i = 0; i < l[0].size(); ++i) {
        GraphChannelLine line;
        line.device = static_cast<uint8_t>(ToLong(l[0][i]));
        line.channel = static_cast<uint8_t>(ToLong(l[1][i]));
        line.axis = static_cast<uint8_t>(ToLong(l[2][i]));
        line.lineType = static_cast<uint8_t>(ToLong(l[3][i]));
        line.color = static_cast<uint32_t>(ToLong(l[4][i]));
        line.on = static_cast<uint8_t>(ToLong(l[5][i]));
        line.linear = static_cast<uint8_t>(ToLong(l[6][i]));
        record.AddLine(line);
    }
    return true;
}

bool ReadSubGraphAxes(const RIniFile& ini, WaveChannelInfo& record)
{
    std::vector<std::vector<std::string>> l;
    if (!ReadLists(ini, "GRD_SGC", {"SGC_TYPMINMAX", "SGC_YMIN", "SGC_YMAX", "SGC_NAMYAXIS"}, l))
        return false;
    for (size_t i = 0; i < l[0].size(); ++i) {
        SubGraphAxis axis;
        axis.scaleMode = static_cast<uint8_t>(ToLong(l[0][i]));
        axis.yMin = std::atof(l[1][i].c_str());
        axis.yMax = std::atof(l[2][i].c_str());
        CopyField(axis.name, sizeof axis.name, l[3][i]);
        record.AddAxis(axis);
    }
    return true;
}

bool ReadGraphSettings(const std::string& iniPath, WaveChannelInfo& record)
{
    const RIniFile ini(iniPath);
    GraphFrameSettings f;
    f.colBk1 = static_cast<uint32_t>(ini.GetInt("GRD_GSC", "GSC_COLBK1", 0));
    f.colBk2 = static_cast<uint32_t>(ini.GetInt("GRD_GSC", "GSC_COLBK2", 0));
    f.grid = static_cast<uint8_t>(ini.GetInt("GRD_GSC", "GSC_ENBGRID", 0));
    f.colGrid = static_cast<uint32_t>(ini.GetInt("GRD_GSC", "GSC_COLGRID", 0));
    f.intervalV = static_cast<float>(std::atof(ini.GetString("GRD_GSC", "GSC_INTERVALGRID_V", "0.0").c_str()));
    f.intervalH = static_cast<float>(std::atof(ini.GetString("GRD_GSC", "GSC_INTERVALGRID_H", "0.0").c_str()));
    CopyField(f.title, sizeof f.title, ini.GetString("GRD_GSC", "GSC_TITLE", ""));
    CopyField(f.subtitle, sizeof f.subtitle, ini.GetString("GRD_GSC", "GSC_SUBTITLE", ""));
    f.referenceChannel = 0;
    record.frame = f;
    return ReadGraphChannelLines(ini, record) && ReadSubGraphAxes(ini, record);
}

bool WriteGraphChannelLines(const WIniFile& ini, const WaveChannelInfo& record)
{
    if (record.Lines().empty())
        return false;
    std::vector<std::vector<std::string>> l(7);
    for (const GraphChannelLine& line : record.Lines()) {
        const int values[7] = {line.device, line.channel, line.axis, line.lineType, static_cast<int>(line.color),
                               line.on, line.linear};
        for (int k = 0; k < 7; ++k)
            l[k].push_back(win::FormatString("%d", values[k]));
    }
    const char* keys[7] = {"GCHC_IDXDEV", "GCHC_IDXCH_", "GCHC_IDXSGC", "GCHC_TYPLINE",
                           "GCHC_COLLINE", "GCHC_ONOFF", "GCHC_ONOFF_LE"};
    bool written = true;
    for (int k = 0; k < 7; ++k)
        written = ini.WriteString("GRD_GCHC", keys[k], JoinItems(l[k]).c_str()) && written;
    return written;
}

bool WriteSubGraphAxes(const WIniFile& ini, const WaveChannelInfo& record)
{
    if (record.Axes().empty())
        return false;
    std::vector<std::vector<std::string>> l(4);
    for (const SubGraphAxis& axis : record.Axes()) {
        l[0].push_back(win::FormatString("%d", axis.scaleMode));
        l[1].push_back(win::FormatString("%f", axis.yMin));
        l[2].push_back(win::FormatString("%f", axis.yMax));
        l[3].push_back(FieldText(axis.name, sizeof axis.name));
    }
    const char* keys[4] = {"SGC_TYPMINMAX", "SGC_YMIN", "SGC_YMAX", "SGC_NAMYAXIS"};
    bool written = true;
    for (int k = 0; k < 4; ++k)
        written = ini.WriteString("GRD_SGC", keys[k], JoinItems(l[k]).c_str()) && written;
    return written;
}

bool WriteGraphSettings(const std::string& iniPath, const WaveChannelInfo& record)
{
    const WIniFile ini(iniPath);
    const GraphFrameSettings& f = record.frame;
    bool written = ini.WriteInt("GRD_GSC", "GSC_COLBK1", static_cast<int>(f.colBk1));
    written = ini.WriteInt("GRD_GSC", "GSC_COLBK2", static_cast<int>(f.colBk2)) && written;
    written = ini.WriteInt("GRD_GSC", "GSC_ENBGRID", f.grid) && written;
    written = ini.WriteInt("GRD_GSC", "GSC_COLGRID", static_cast<int>(f.colGrid)) && written;
    written = ini.WriteString("GRD_GSC", "GSC_INTERVALGRID_V", win::FormatString("%f", f.intervalV).c_str()) && written;
    written = ini.WriteString("GRD_GSC", "GSC_INTERVALGRID_H", win::FormatString("%f", f.intervalH).c_str()) && written;
    written = ini.WriteString("GRD_GSC", "GSC_TITLE", FieldText(f.title, sizeof f.title).c_str()) && written;
    written = ini.WriteString("GRD_GSC", "GSC_SUBTITLE", FieldText(f.subtitle, sizeof f.subtitle).c_str()) && written;
    return WriteGraphChannelLines(ini, record) && WriteSubGraphAxes(ini, record) && written;
}

void ReadLineColors(const std::string& iniPath, std::vector<int>& colors)
{
    const RIniFile ini(iniPath);
    // Keys may be missing in between, so the count is only bounded.
    const int items = std::min(ini.GetInt("CH_LINE_COLORS", "Items", 0), kMaxLineColors);
    for (int i = 0; i < items; ++i) {
        const std::string key = win::FormatString("Color%d", i);
        if (ini.GetInt("CH_LINE_COLORS", key.c_str(), -1) == -1)
            continue;
        colors.push_back(ini.GetInt("CH_LINE_COLORS", key.c_str(), 0));
    }
}

void AppendDefaultLineColors(std::vector<int>& colors)
{
    for (uint32_t color : kDefaultColors)
        colors.push_back(static_cast<int>(color));
}
