#include "platform/win/RegistryStore.h"

#include "platform/win/AsciiText.h"
#include "platform/win/CodePage.h"

#include <algorithm>
#include <array>
#include <optional>

namespace win {

namespace {

constexpr std::array<std::string_view, 5> rootNames = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                                        "HKEY_LOCAL_MACHINE", "HKEY_USERS", "HKEY_CURRENT_CONFIG"};
constexpr std::string_view placeholder = "%PROGRAM_FOLDER%";
// Entries a key scans for a name before it keeps an index of them.
constexpr size_t kScanLimit = 8;

unsigned char lower(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b - 'A' + 'a') : b;
}

bool lessNoCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

std::vector<std::string_view> splitPath(std::string_view path)
{
    std::vector<std::string_view> parts;
    size_t pos = 0;
    while (pos <= path.size()) {
        const size_t next = std::min(path.find('\\', pos), path.size());
        const std::string_view part = path.substr(pos, next - pos);
        if (!part.empty())
            parts.push_back(part);
        pos = next + 1;
    }
    return parts;
}

std::string utf16leToUtf8(const std::vector<BYTE>& bytes)
{
    std::string out;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint32_t cp = bytes[i] | (bytes[i + 1] << 8);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
            const uint32_t low = bytes[i + 2] | (bytes[i + 3] << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (cp >= 0xD800 && cp < 0xE000)
            cp = 0xFFFD;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// The text of a whole file: UTF-16LE (the form regedit exports) and UTF-8,
// with or without a byte-order mark; other bytes are read line by line as
// CP932.
std::string fileText(std::string_view bytes)
{
    if (bytes.size() >= 2 && static_cast<BYTE>(bytes[0]) == 0xFF && static_cast<BYTE>(bytes[1]) == 0xFE)
        return utf16leToUtf8(std::vector<BYTE>(bytes.begin() + 2, bytes.end()));
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    return std::string(bytes);
}

// One pass over the text: a string of many placeholders costs no more than
// its length.
std::string expand(const std::string& text, std::string_view programFolder)
{
    if (programFolder.empty())
        return text;
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, from)) {
        out.append(text, from, at - from);
        out += programFolder;
        from = at + placeholder.size();
    }
    out.append(text, from);
    return out;
}

std::vector<BYTE> stringData(const std::string& text)
{
    std::vector<BYTE> data(text.begin(), text.end());
    data.push_back(0);
    return data;
}

// A quoted text starting at s[0] == '"' with \\ and \" escapes; sets `used`
// to the bytes taken including both quotes. nullopt when it does not close.
std::optional<std::string> quoted(std::string_view s, size_t& used)
{
    std::string out;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
            out += s[++i];
        } else if (s[i] == '"') {
            used = i + 1;
            return out;
        } else {
            out += s[i];
        }
    }
    return std::nullopt;
}

std::optional<std::vector<BYTE>> hexBytes(std::string_view s)
{
    std::vector<BYTE> out;
    s = TrimBlanks(s);
    if (s.empty())
        return out;
    size_t pos = 0;
    while (pos <= s.size()) {
        const size_t comma = std::min(s.find(',', pos), s.size());
        const std::string_view item = TrimBlanks(s.substr(pos, comma - pos));
        uint64_t v = 0;
        if (item.size() > 2 || !ParseHexDigits(item, v))
            return std::nullopt;
        out.push_back(static_cast<BYTE>(v));
        pos = comma + 1;
    }
    return out;
}

struct ParsedValue {
    std::string name;
    bool remove = false;
    RegistryValue value;
};

// One value entry; sets `error` and returns nullopt when malformed.
std::optional<ParsedValue> parseValue(std::string_view line, bool unicodeFile, std::string_view programFolder,
                                      std::string& error)
{
    ParsedValue pv;
    size_t used = 0;
    if (line.front() == '@') {
        used = 1;
    } else {
        const auto name = quoted(line, used);
        if (!name) {
            error = "value name without closing quote";
            return std::nullopt;
        }
        pv.name = *name;
    }
    std::string_view rest = TrimBlanks(line.substr(used));
    if (rest.empty() || rest.front() != '=') {
        error = "missing '=' after the value name";
        return std::nullopt;
    }
    rest = TrimBlanks(rest.substr(1));
    pv.value.name = pv.name;
    if (rest == "-") {
        pv.remove = true;
        return pv;
    }
    if (!rest.empty() && rest.front() == '"') {
        size_t textUsed = 0;
        const auto text = quoted(rest, textUsed);
        if (!text || !TrimBlanks(rest.substr(textUsed)).empty()) {
            error = "malformed string value";
            return std::nullopt;
        }
        pv.value.type = REG_SZ;
        pv.value.data = stringData(expand(TextToUtf8(*text), programFolder));
        return pv;
    }
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos) {
        error = "unknown value form";
        return std::nullopt;
    }
    const std::string_view kind = TrimBlanks(rest.substr(0, colon));
    const std::string_view data = rest.substr(colon + 1);
    if (EqualsNoCase(kind, "dword")) {
        const std::string_view digits = TrimBlanks(data);
        uint64_t v = 0;
        if (digits.size() > 8 || !ParseHexDigits(digits, v)) {
            error = "dword needs 1 to 8 hex digits";
            return std::nullopt;
        }
        pv.value.type = REG_DWORD;
        pv.value.data = {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16),
                         static_cast<BYTE>(v >> 24)};
        return pv;
    }
    DWORD type = REG_BINARY;
    if (kind.size() > 3 && EqualsNoCase(kind.substr(0, 3), "hex")) {
        // hex(N): N in hex digits between the parentheses.
        if (kind.size() < 6 || kind[3] != '(' || kind.back() != ')') {
            error = "malformed hex(type)";
            return std::nullopt;
        }
        uint64_t number = 0;
        if (!ParseHexDigits(kind.substr(4, kind.size() - 5), number) || number > 0xFFFFFFFFu) {
            error = "malformed hex(type)";
            return std::nullopt;
        }
        type = static_cast<DWORD>(number);
    } else if (!EqualsNoCase(kind, "hex")) {
        error = "unknown value type";
        return std::nullopt;
    }
    auto bytes = hexBytes(data);
    if (!bytes) {
        error = "malformed hex bytes";
        return std::nullopt;
    }
    pv.value.type = type;
    if (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ) {
        // Strings in hex form are UTF-16 in version 5 files, ANSI in REGEDIT4.
        std::string text = unicodeFile ? utf16leToUtf8(*bytes) : std::string(bytes->begin(), bytes->end());
        if (!unicodeFile)
            text = TextToUtf8(text);
        // Split into the NUL-separated strings, expand each, and rebuild with
        // the terminators RegQueryValueEx gives.
        std::vector<std::string> parts;
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t nul = std::min(text.find('\0', pos), text.size());
            parts.push_back(expand(text.substr(pos, nul - pos), programFolder));
            pos = nul + 1;
        }
        if (type != REG_MULTI_SZ) {
            pv.value.data = stringData(parts.empty() ? std::string() : parts.front());
        } else {
            pv.value.data.clear();
            for (const std::string& p : parts) {
                if (p.empty())
                    continue;
                pv.value.data.insert(pv.value.data.end(), p.begin(), p.end());
                pv.value.data.push_back(0);
            }
            pv.value.data.push_back(0);
        }
        return pv;
    }
    pv.value.data = std::move(*bytes);
    return pv;
}

} // namespace

RegistryKey::~RegistryKey()
{
    // Each key is freed after its sub-keys were taken from it, so a chain
    // nested hundreds of thousands deep never recurses.
    std::vector<std::unique_ptr<RegistryKey>> pending = std::move(subKeys);
    while (!pending.empty()) {
        std::unique_ptr<RegistryKey> key = std::move(pending.back());
        pending.pop_back();
        if (!key)
            continue;
        for (auto& sub : key->subKeys)
            pending.push_back(std::move(sub));
        key->subKeys.clear();
    }
}

std::optional<size_t> RegistryKey::subKeyAt(std::string_view keyName) const
{
    if (index_) {
        const auto it = index_->keys.find(FoldCase(keyName));
        return it != index_->keys.end() ? std::optional<size_t>(it->second) : std::nullopt;
    }
    for (size_t i = 0; i < subKeys.size(); ++i)
        if (subKeys[i] && EqualsNoCase(subKeys[i]->name, keyName))
            return i;
    return std::nullopt;
}

std::optional<size_t> RegistryKey::valueAt(std::string_view valueName) const
{
    if (index_) {
        const auto it = index_->values.find(FoldCase(valueName));
        return it != index_->values.end() ? std::optional<size_t>(it->second) : std::nullopt;
    }
    for (size_t i = 0; i < values.size(); ++i)
        if (!removedValue(i) && EqualsNoCase(values[i].name, valueName))
            return i;
    return std::nullopt;
}

// Builds the index of a key once it has more entries than a scan handles
// cheaply, or again after positions moved.
void RegistryKey::reindex()
{
    if (!index_ && subKeys.size() + values.size() <= kScanLimit)
        return;
    index_ = std::make_unique<Index>();
    for (size_t i = 0; i < subKeys.size(); ++i)
        if (subKeys[i])
            index_->keys.emplace(FoldCase(subKeys[i]->name), i);
    for (size_t i = 0; i < values.size(); ++i)
        if (!removedValue(i))
            index_->values.emplace(FoldCase(values[i].name), i);
}

RegistryKey* RegistryKey::findSubKey(std::string_view keyName) const
{
    const auto at = subKeyAt(keyName);
    return at ? subKeys[*at].get() : nullptr;
}

RegistryKey& RegistryKey::subKey(std::string_view keyName)
{
    return addSubKey(keyName, false);
}

RegistryKey& RegistryKey::addSubKey(std::string_view keyName, bool parsing)
{
    if (const auto at = subKeyAt(keyName))
        return *subKeys[*at];
    auto key = std::make_unique<RegistryKey>();
    key->name = std::string(keyName);
    RegistryKey& added = *key;
    if (parsing) {
        // Sorted once the whole file is read: a sorted insert per key would
        // make a file of many siblings quadratic.
        subKeys.push_back(std::move(key));
        unsettled_ = true;
        if (index_)
            index_->keys.emplace(FoldCase(keyName), subKeys.size() - 1);
        else
            reindex();
        return added;
    }
    settle();
    const auto at = std::upper_bound(subKeys.begin(), subKeys.end(), keyName,
                                     [](std::string_view n, const auto& k) { return lessNoCase(n, k->name); });
    subKeys.insert(at, std::move(key));
    reindex();
    return added;
}

void RegistryKey::dropSubKey(std::string_view keyName, bool parsing)
{
    const auto at = subKeyAt(keyName);
    if (!at)
        return;
    if (parsing) {
        subKeys[*at].reset();
        unsettled_ = true;
        if (index_)
            index_->keys.erase(FoldCase(keyName));
        return;
    }
    subKeys.erase(subKeys.begin() + static_cast<std::ptrdiff_t>(*at));
    reindex();
}

const RegistryValue* RegistryKey::findValue(std::string_view valueName) const
{
    const auto at = valueAt(valueName);
    return at ? &values[*at] : nullptr;
}

void RegistryKey::setValue(RegistryValue value)
{
    if (const auto at = valueAt(value.name)) {
        values[*at].type = value.type;
        values[*at].data = std::move(value.data);
        return;
    }
    removedValues_.resize(values.size());
    values.push_back(std::move(value));
    removedValues_.push_back(false);
    if (index_)
        index_->values.emplace(FoldCase(values.back().name), values.size() - 1);
    else
        reindex();
}

void RegistryKey::dropValue(std::string_view valueName, bool parsing)
{
    const auto at = valueAt(valueName);
    if (!at)
        return;
    removedValues_.resize(values.size());
    if (parsing) {
        removedValues_[*at] = true;
        values[*at].data = {};
        unsettled_ = true;
        if (index_)
            index_->values.erase(FoldCase(valueName));
        return;
    }
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(*at));
    removedValues_.erase(removedValues_.begin() + static_cast<std::ptrdiff_t>(*at));
    reindex();
}

void RegistryKey::settle()
{
    if (!unsettled_)
        return;
    unsettled_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (removedValue(i))
            continue;
        if (kept != i)
            values[kept] = std::move(values[i]);
        ++kept;
    }
    values.resize(kept);
    removedValues_.assign(kept, false);
    std::erase_if(subKeys, [](const auto& k) { return !k; });
    std::sort(subKeys.begin(), subKeys.end(), [](const auto& a, const auto& b) { return lessNoCase(a->name, b->name); });
    reindex();
}

RegistryStore::RegistryStore()
{
    for (std::string_view root : rootNames)
        roots_.subKey(root);
}

bool RegistryStore::isRootName(std::string_view name)
{
    return std::any_of(rootNames.begin(), rootNames.end(), [&](std::string_view r) { return EqualsNoCase(r, name); });
}

RegistryKey* RegistryStore::find(std::string_view path) const
{
    const auto parts = splitPath(path);
    if (parts.empty() || !isRootName(parts.front()))
        return nullptr;
    RegistryKey* key = roots_.findSubKey(parts.front());
    for (size_t i = 1; key != nullptr && i < parts.size(); ++i)
        key = key->findSubKey(parts[i]);
    return key;
}

RegistryKey* RegistryStore::create(std::string_view path)
{
    return create(path, false);
}

RegistryKey* RegistryStore::create(std::string_view path, bool parsing)
{
    const auto parts = splitPath(path);
    if (parts.empty() || !isRootName(parts.front()))
        return nullptr;
    // Roots always exist, so the walk starts below them.
    RegistryKey* key = &roots_;
    for (std::string_view part : parts)
        key = &key->addSubKey(part, parsing);
    return key;
}

void RegistryStore::remove(std::string_view path)
{
    remove(path, false);
}

void RegistryStore::remove(std::string_view path, bool parsing)
{
    const auto parts = splitPath(path);
    if (parts.size() < 2 || !isRootName(parts.front()))
        return;
    RegistryKey* key = roots_.findSubKey(parts.front());
    for (size_t i = 1; key != nullptr && i + 1 < parts.size(); ++i)
        key = key->findSubKey(parts[i]);
    if (key != nullptr)
        key->dropSubKey(parts.back(), parsing);
}

RegistryParseResult RegistryStore::parse(std::string_view bytes, std::string_view programFolder)
{
    RegistryParseResult result;
    result.opened = true;
    const std::string text = fileText(bytes);

    // Logical lines: a line ending in a backslash goes on with the next one.
    struct Entry {
        int line;
        std::string text;
    };
    std::vector<Entry> entries;
    int lineNo = 0;
    bool continuing = false;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t nl = std::min(text.find('\n', pos), text.size());
        ++lineNo;
        std::string_view raw = TrimBlanks(std::string_view(text).substr(pos, nl - pos));
        pos = nl + 1;
        const std::string line = TextToUtf8(raw);
        std::string_view body = line;
        const bool goesOn = !body.empty() && body.back() == '\\';
        if (goesOn)
            body.remove_suffix(1);
        if (continuing)
            entries.back().text += TrimBlanks(body);
        else
            entries.push_back({lineNo, std::string(body)});
        continuing = goesOn;
    }

    bool unicodeFile = true;
    bool headerSeen = false;
    RegistryKey* current = nullptr;
    bool inKeyEntry = false; // a key line was seen (valid or not)
    for (const Entry& e : entries) {
        const std::string_view line = TrimBlanks(e.text);
        if (line.empty() || line.front() == ';')
            continue;
        if (!headerSeen) {
            headerSeen = true;
            if (line == "Windows Registry Editor Version 5.00")
                continue;
            if (line == "REGEDIT4") {
                unicodeFile = false;
                continue;
            }
            result.errors.push_back({e.line, "missing header \"Windows Registry Editor Version 5.00\""});
        }
        if (line.front() == '[') {
            inKeyEntry = true;
            current = nullptr;
            if (line.back() != ']') {
                result.errors.push_back({e.line, "key line without closing ']'"});
                continue;
            }
            std::string_view path = line.substr(1, line.size() - 2);
            const bool remove = !path.empty() && path.front() == '-';
            if (remove)
                path.remove_prefix(1);
            const auto parts = splitPath(path);
            if (parts.empty() || !isRootName(parts.front())) {
                result.errors.push_back({e.line, "unknown root key"});
                continue;
            }
            if (remove)
                this->remove(path, true);
            else
                current = create(path, true);
            continue;
        }
        if (line.front() != '"' && line.front() != '@') {
            result.errors.push_back({e.line, "not a key or value line"});
            continue;
        }
        std::string error;
        auto pv = parseValue(line, unicodeFile, programFolder, error);
        if (!pv) {
            result.errors.push_back({e.line, error});
            continue;
        }
        if (current == nullptr) {
            if (!inKeyEntry)
                result.errors.push_back({e.line, "value outside a key"});
            continue;
        }
        if (pv->remove)
            current->dropValue(pv->name, true);
        else
            current->setValue(std::move(pv->value));
    }
    // Sorts the keys the file added to and closes the places of removed
    // entries, walking the tree without recursion.
    std::vector<RegistryKey*> pending{&roots_};
    while (!pending.empty()) {
        RegistryKey* key = pending.back();
        pending.pop_back();
        key->settle();
        for (const auto& sub : key->subKeys)
            pending.push_back(sub.get());
    }
    if (!headerSeen)
        result.errors.push_back({1, "missing header \"Windows Registry Editor Version 5.00\""});
    return result;
}

} // namespace win
