#include "docview/GraphExportFiles.h"

#include "platform/win/Format.h"
#include "platform/win/RegularFile.h"
#include "recfile/LutTableFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr int kLutValues = kLutEntryCount;
constexpr int kLinesPerRecord = 128;
constexpr int kLastListSuffix = 98;

bool ReadTextLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

std::vector<FileFilterEntry> RelatedWaveFilter(const AbsTime& trigger, const std::string& addinFilter)
{
    const YMDhms& t = trigger.date;
    const int year = t.year + 2000;
    const std::string day = win::FormatString("%4d%02d%02d*.zwf", year, t.month, t.day);
    const std::string hour = win::FormatString("%4d%02d%02d%02d*.zwf", year, t.month, t.day, t.hour);
    const std::string minute =
        win::FormatString("%4d%02d%02d%02d%02d*.zwf", year, t.month, t.day, t.hour, t.minute);
    std::vector<FileFilterEntry> filter{{"day (" + day + ")", day},
                                        {"day + hour (" + hour + ")", hour},
                                        {"day + hour + min (" + minute + ")", minute}};
    if (!addinFilter.empty()) {
        const size_t bar = addinFilter.find('|');
        filter.push_back({addinFilter.substr(0, bar), bar == std::string::npos ? std::string()
                                                                               : addinFilter.substr(bar + 1)});
    }
    filter.push_back({"All Zwf (*.zwf)", "*.zwf"});
    filter.push_back({"All Files (*.*)", "*.*"});
    return filter;
}

std::string RelatedWaveDialogTitle(const AbsTime& trigger)
{
    const YMDhms& t = trigger.date;
    return win::FormatString(win::LoadStringText(IDS_RELATED_WAVE_TITLE).c_str(), t.year + 2000, t.month, t.day,
                             t.hour, t.minute, t.second, trigger.ms, trigger.us);
}

std::string PathWithoutExtension(const std::string& path)
{
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(0, dot);
}

std::string ProposeListFileName(const std::string& documentPath,
                                const std::function<bool(const std::string&)>& exists)
{
    const std::string base = PathWithoutExtension(documentPath);
    std::string name = base + ".csv";
    for (int suffix = 0; exists(name) && suffix <= kLastListSuffix; ++suffix)
        name = base + "-" + std::to_string(suffix) + ".csv";
    return name;
}

bool LoadLuminanceTable(std::vector<CLutDataTable>& tables, std::string& error, const std::string& path)
{
    error.clear();
    tables.clear();
    std::string bytes;
    if (!win::ReadRegularFile(path, bytes, kLutFileMaxBytes)) {
        error = LutFileReadMessage(path);
        return false;
    }
    std::istringstream in(std::move(bytes));
    std::string line;
    const int declared = ReadTextLine(in, line) ? std::atoi(line.c_str()) : 0;
    int read = 0;
    int total = 0;
    bool more = true;
    while (more && read < declared) {
        CLutDataTable table;
        table.Start = read;
        while (table.Count < kLinesPerRecord && (more = ReadTextLine(in, line))) {
            table.Values.push_back(line);
            ++table.Count;
            ++read;
        }
        total += table.Count;
        if (table.Count > 0)
            tables.push_back(std::move(table));
    }
    if (declared == kLutValues && total == kLutValues)
        return true;
    error = win::LoadStringText(IDS_LUT_COUNT);
    return false;
}
