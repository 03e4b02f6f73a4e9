#include "foundation/FlatJsonMap.h"


namespace {

std::string Escape(const std::string& value)
{
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

std::string Unescape(const std::string& stored)
{
    std::string out;
    out.reserve(stored.size());
    for (size_t i = 0; i < stored.size();) {
        if (stored.compare(i, 6, "&quot;") == 0) {
            out += '"';
            i += 6;
        } else {
            out += stored[i++];
        }
    }
    return out;
}

} // namespace

bool FlatJsonMap::Contains(const std::string& key) const
{
    return index_.contains(key);
}

bool FlatJsonMap::Add(const std::string& key, const std::string& value)
{
    return AddStored(key, Escape(value));
}

bool FlatJsonMap::AddStored(const std::string& key, std::string stored)
{
    if (key.empty() || key.find('"') != std::string::npos || Contains(key))
        return false;
    index_.emplace(key, keys_.size());
    keys_.push_back(key);
    values_.push_back(std::move(stored));
    return true;
}

std::string FlatJsonMap::Get(const std::string& key) const
{
    const auto it = index_.find(key);
    if (it == index_.end())
        return std::string();
    return Unescape(values_[it->second]);
}

std::string FlatJsonMap::ToText() const
{
    std::string text = "{";
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (i > 0)
            text += ',';
        text += '"';
        text += keys_[i];
        text += "\":\"";
        text += values_[i];
        text += '"';
    }
    text += '}';
    return text;
}

bool FlatJsonMap::Parse(const std::string& text)
{
    if (text.size() < 3)
        return false;
    std::string pendingKey;
    bool haveKey = false;
    size_t pos = 0;
    for (;;) {
        const size_t open = text.find('"', pos);
        if (open == std::string::npos)
            break;
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos)
            break;
        std::string quoted = text.substr(open + 1, close - open - 1);
        if (!haveKey) {
            pendingKey = std::move(quoted);
        } else {
            // Already in stored form: escaping it again would double it.
            AddStored(pendingKey, std::move(quoted));
        }
        haveKey = !haveKey;
        pos = close + 1;
    }
    return true;
}
