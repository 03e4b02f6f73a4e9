#include "platform/win/IniText.h"

#include "platform/win/AsciiText.h"
#include "platform/win/CodePage.h"

#include <algorithm>

namespace win {

namespace {

std::string_view unquote(std::string_view v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

} // namespace

IniText::IniText(std::string_view bytes, Indexing indexing) : indexed_(indexing == Indexing::Now)
{
    lines_.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t nl = bytes.find('\n', pos);
        std::string_view line = bytes.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        std::string_view eol;
        if (nl != std::string_view::npos) {
            eol = "\n";
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
                eol = "\r\n";
            }
        }
        lines_.push_back(parseLine(std::string(line), std::string(eol), lines_.empty()));
        pos = nl == std::string_view::npos ? bytes.size() : nl + 1;
    }
    reindex();
}

void IniText::buildIndex()
{
    indexed_ = true;
    reindex();
}

void IniText::KeyIndex::reserve(size_t keys)
{
    // At most half full, so a probe ends soon at an empty slot.
    size_t size = 16;
    while (size < 2 * keys)
        size *= 2;
    slots_.assign(size, Slot{});
}

size_t IniText::KeyIndex::slotOf(const std::vector<Line>& lines, std::string_view name, size_t hash) const
{
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& s = slots_[slot];
        if (s.line == 0 || (s.hash == hash && EqualsNoCase(lines[s.line - 1].name, name)))
            return slot;
    }
}

void IniText::KeyIndex::build(const std::vector<Line>& lines, size_t first, size_t end)
{
    std::vector<std::pair<size_t, size_t>> keys; // line, hash
    for (size_t i = first; i < end; ++i)
        if (lines[i].kind == Kind::Key)
            keys.emplace_back(i, HashNoCase(lines[i].name));
    // Sized up front, so no key is placed twice.
    reserve(keys.size());
    // Each key lands in a slot far from the last one; in a table bigger than
    // the cache, fetching the slots a few keys ahead keeps the cost per key
    // flat as the file grows.
    constexpr size_t kAhead = 16;
    const size_t mask = slots_.size() - 1;
    for (size_t k = 0; k < keys.size(); ++k) {
        if (k + kAhead < keys.size())
            __builtin_prefetch(&slots_[keys[k + kAhead].second & mask]);
        insert(lines, keys[k].first, keys[k].second);
    }
}

bool IniText::KeyIndex::insert(const std::vector<Line>& lines, size_t line)
{
    return insert(lines, line, HashNoCase(lines[line].name));
}

bool IniText::KeyIndex::insert(const std::vector<Line>& lines, size_t line, size_t hash)
{
    if (2 * (count_ + 1) > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        reserve(count_ + 1);
        for (const Slot& s : old)
            if (s.line != 0)
                slots_[slotOf(lines, lines[s.line - 1].name, s.hash)] = s;
    }
    Slot& slot = slots_[slotOf(lines, lines[line].name, hash)];
    if (slot.line != 0)
        return false;
    slot = Slot{line + 1, hash};
    ++count_;
    return true;
}

std::optional<size_t> IniText::KeyIndex::find(const std::vector<Line>& lines, std::string_view name) const
{
    if (slots_.empty())
        return std::nullopt;
    const Slot& slot = slots_[slotOf(lines, name, HashNoCase(name))];
    return slot.line != 0 ? std::optional<size_t>(slot.line - 1) : std::nullopt;
}

void IniText::reindex()
{
    sections_.clear();
    if (!indexed_)
        return;
    SectionIndex* current = nullptr;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (l.kind == Kind::Section) {
            if (current != nullptr)
                current->end = i;
            // A later section of a name already seen is not looked into.
            const auto [it, added] = sections_.try_emplace(FoldCase(l.name));
            current = added ? &it->second : nullptr;
            if (current != nullptr)
                current->header = i;
        }
    }
    if (current != nullptr)
        current->end = lines_.size();
    for (auto& [name, index] : sections_)
        index.keys.build(lines_, index.header + 1, index.end);
}

const IniText::SectionIndex* IniText::indexOf(std::string_view section) const
{
    const auto it = sections_.find(FoldCase(TrimBlanks(section)));
    return it != sections_.end() ? &it->second : nullptr;
}

IniText::Line IniText::parseLine(std::string raw, std::string eol, bool first)
{
    Line line;
    std::string_view view = raw;
    if (first && view.substr(0, utf8Bom.size()) == utf8Bom)
        view.remove_prefix(utf8Bom.size());
    const std::string text = TextToUtf8(view);
    const std::string_view t = TrimBlanks(text);
    if (!t.empty() && t.front() == '[') {
        const size_t close = t.rfind(']');
        if (close != std::string_view::npos) {
            line.kind = Kind::Section;
            line.name = std::string(TrimBlanks(t.substr(1, close - 1)));
        }
    } else if (!t.empty() && t.front() != ';') {
        const size_t eq = t.find('=');
        if (eq != std::string_view::npos) {
            line.kind = Kind::Key;
            line.name = std::string(TrimBlanks(t.substr(0, eq)));
            line.value = std::string(TrimBlanks(t.substr(eq + 1)));
        }
    }
    line.raw = std::move(raw);
    line.eol = std::move(eol);
    return line;
}

std::optional<std::pair<size_t, size_t>> IniText::findSection(std::string_view section) const
{
    if (indexed_) {
        if (const SectionIndex* index = indexOf(section))
            return std::make_pair(index->header, index->end);
        return std::nullopt;
    }
    const std::string_view wanted = TrimBlanks(section);
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Kind::Section || !EqualsNoCase(lines_[i].name, wanted))
            continue;
        size_t end = i + 1;
        while (end < lines_.size() && lines_[end].kind != Kind::Section)
            ++end;
        return std::make_pair(i, end);
    }
    return std::nullopt;
}

// The line of the first key of the name in the section's lines.
std::optional<size_t> IniText::keyLine(std::pair<size_t, size_t> range, std::string_view key) const
{
    const std::string_view wanted = TrimBlanks(key);
    if (indexed_)
        return sections_.at(FoldCase(lines_[range.first].name)).keys.find(lines_, wanted);
    for (size_t i = range.first + 1; i < range.second; ++i)
        if (lines_[i].kind == Kind::Key && EqualsNoCase(lines_[i].name, wanted))
            return i;
    return std::nullopt;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const
{
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const auto line = keyLine(*range, key);
    if (!line)
        return std::nullopt;
    return std::string(unquote(lines_[*line].value));
}

bool IniText::hasSection(std::string_view section) const
{
    return findSection(section).has_value();
}

std::vector<std::string> IniText::sectionNames() const
{
    std::vector<std::string> names;
    for (const Line& l : lines_)
        if (l.kind == Kind::Section && !l.name.empty())
            names.push_back(l.name);
    return names;
}

std::vector<std::string> IniText::keyNames(std::string_view section) const
{
    std::vector<std::string> names;
    if (const auto range = findSection(section))
        for (size_t i = range->first + 1; i < range->second; ++i)
            if (lines_[i].kind == Kind::Key)
                names.push_back(lines_[i].name);
    return names;
}

std::vector<std::string> IniText::sectionLines(std::string_view section) const
{
    std::vector<std::string> out;
    if (const auto range = findSection(section))
        for (size_t i = range->first + 1; i < range->second; ++i)
            if (lines_[i].kind == Kind::Key)
                out.push_back(lines_[i].name + "=" + lines_[i].value);
    return out;
}

std::string IniText::lineBreak() const
{
    for (const Line& l : lines_)
        if (!l.eol.empty())
            return l.eol;
    return "\n";
}

void IniText::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string_view name = TrimBlanks(key);
    const std::string eol = lineBreak();
    const auto range = findSection(section);
    if (range) {
        size_t insertAt = range->first + 1;
        for (size_t i = range->first + 1; i < range->second; ++i) {
            if (lines_[i].kind != Kind::Key)
                continue;
            if (EqualsNoCase(lines_[i].name, name)) {
                // Keep the key as the file spells it; rewrite only this line.
                Line& l = lines_[i];
                l.raw = l.name + "=" + std::string(value);
                l.value = std::string(TrimBlanks(value));
                return;
            }
            insertAt = i + 1;
        }
        // The line before the new one must end, or the two would run together.
        Line& before = lines_[insertAt - 1];
        if (before.eol.empty())
            before.eol = eol;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                      parseLine(std::string(name) + "=" + std::string(value), eol, false));
        // A key added at the end of the file moves no other line: files
        // written record by record stay linear in their length.
        if (indexed_ && insertAt + 1 == lines_.size() && lines_[insertAt].kind == Kind::Key) {
            SectionIndex& index = sections_.at(FoldCase(TrimBlanks(section)));
            index.end = lines_.size();
            index.keys.insert(lines_, insertAt);
        } else {
            reindex();
        }
        return;
    }
    if (!lines_.empty() && lines_.back().eol.empty())
        lines_.back().eol = eol;
    lines_.push_back(parseLine("[" + std::string(TrimBlanks(section)) + "]", eol, false));
    lines_.push_back(parseLine(std::string(name) + "=" + std::string(value), eol, false));
    const size_t header = lines_.size() - 2;
    if (!indexed_ || lines_[header].kind != Kind::Section || lines_[header + 1].kind != Kind::Key ||
        sections_.count(FoldCase(lines_[header].name)) != 0) {
        reindex();
        return;
    }
    SectionIndex& index = sections_[FoldCase(lines_[header].name)];
    index.header = header;
    index.end = lines_.size();
    index.keys.insert(lines_, header + 1);
}

void IniText::removeKey(std::string_view section, std::string_view key)
{
    const auto range = findSection(section);
    if (!range)
        return;
    const std::string_view wanted = TrimBlanks(key);
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(range->first + 1);
    const auto last = lines_.begin() + static_cast<std::ptrdiff_t>(range->second);
    lines_.erase(std::remove_if(first, last,
                                [&](const Line& l) { return l.kind == Kind::Key && EqualsNoCase(l.name, wanted); }),
                 last);
    reindex();
}

void IniText::removeSection(std::string_view section)
{
    const std::string wanted = FoldCase(TrimBlanks(section));
    bool inside = false;
    std::erase_if(lines_, [&](const Line& l) {
        if (l.kind == Kind::Section)
            inside = FoldCase(l.name) == wanted;
        return inside;
    });
    reindex();
}

std::string IniText::bytes() const
{
    std::string out;
    for (const Line& l : lines_) {
        out += l.raw;
        out += l.eol;
    }
    return out;
}

} // namespace win
