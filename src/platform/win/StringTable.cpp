#include "platform/win/StringTable.h"

#include "platform/win/StringTableData.h"

#include <atomic>
#include <unordered_map>

namespace win {

namespace {

using Table = std::unordered_map<UINT, std::string>;

Table toTable(std::string_view tsv)
{
    Table table;
    for (StringTableRow& row : ParseStringTable(tsv))
        table.emplace(row.id, std::move(row.text));
    return table;
}

const Table& english()
{
    static const Table t = toTable(string_table_data::English());
    return t;
}

const Table& japanese()
{
    static const Table t = toTable(string_table_data::Japanese());
    return t;
}

std::atomic<WORD> currentLanguage{LANG_ENGLISH_US};

bool lookUp(const Table& table, UINT id, std::string& out)
{
    const auto it = table.find(id);
    if (it == table.end())
        return false;
    out = it->second;
    return true;
}

std::string unescape(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[i + 1]) {
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default: out += text[i]; continue; // not an escape: the backslash stays
        }
        ++i;
    }
    return out;
}

// A C++ name, possibly qualified by namespaces ("tone::text::Ok").
bool isIdName(std::string_view name)
{
    bool atStart = true;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == ':' && !atStart && i + 1 < name.size() && name[i + 1] == ':') {
            ++i;
            atStart = true;
            continue;
        }
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && (atStart || c < '0' || c > '9'))
            return false;
        atStart = false;
    }
    return !atStart;
}

} // namespace

void SetStringLanguage(WORD language)
{
    currentLanguage = language == LANG_JAPANESE ? LANG_JAPANESE : LANG_ENGLISH_US;
}

WORD GetStringLanguage()
{
    return currentLanguage;
}

bool LoadStringText(WORD language, UINT id, std::string& out)
{
    if ((language == LANG_JAPANESE && lookUp(japanese(), id, out)) || lookUp(english(), id, out))
        return true;
    out.clear();
    return false;
}

bool LoadStringText(UINT id, std::string& out)
{
    return LoadStringText(currentLanguage, id, out);
}

std::string LoadStringText(UINT id)
{
    std::string out;
    LoadStringText(id, out);
    return out;
}

std::vector<StringTableRow> ParseStringTable(std::string_view tsv, std::vector<int>* badLines)
{
    std::vector<StringTableRow> rows;
    std::unordered_map<UINT, bool> seen;
    int lineNo = 0;
    size_t pos = 0;
    if (tsv.substr(0, 3) == "\xEF\xBB\xBF")
        pos = 3;
    while (pos < tsv.size()) {
        const size_t nl = std::min(tsv.find('\n', pos), tsv.size());
        std::string_view line = tsv.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const size_t tab = line.find('\t');
        UINT id = 0;
        bool ok = tab != std::string_view::npos && tab > 0 && tab <= 5;
        for (size_t i = 0; ok && i < tab; ++i) {
            ok = line[i] >= '0' && line[i] <= '9';
            id = id * 10 + static_cast<UINT>(line[i] - '0');
        }
        ok = ok && id <= 0xFFFF && !seen[id];
        if (!ok) {
            if (badLines != nullptr)
                badLines->push_back(lineNo);
            continue;
        }
        std::string_view rest = line.substr(tab + 1);
        // An optional name between the id and the text: the code's constant
        // for the id, generated into one header from the English table.
        if (const size_t second = rest.find('\t'); second != std::string_view::npos) {
            if (!isIdName(rest.substr(0, second))) {
                if (badLines != nullptr)
                    badLines->push_back(lineNo);
                continue;
            }
            rest.remove_prefix(second + 1);
        }
        seen[id] = true;
        rows.push_back({id, unescape(rest)});
    }
    return rows;
}

} // namespace win
