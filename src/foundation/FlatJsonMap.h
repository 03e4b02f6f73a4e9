#pragma once

// An ordered map of text keys to text values, written as one flat JSON-like
// object '{"key":"value",...}' so that a settings record can keep its fields
// in a single ini value. Not a JSON implementation: no nesting, and the
// reader only pairs quoted strings.
//
// Values are stored with each '"' as "&quot;" and nothing else changed, the
// form settings files already hold; Get turns every "&quot;" back into '"'
// (so a value that held those six characters comes back with a quote).

#include <string>
#include <unordered_map>
#include <vector>

class FlatJsonMap {
public:
    bool Contains(const std::string& key) const;
    // Refuses (false, map unchanged) an empty key, a key already present and
    // a key holding a double quote.
    bool Add(const std::string& key, const std::string& value);
    // The value with every "&quot;" turned back into a double quote; "" for an
    // absent key (Contains tells them apart).
    std::string Get(const std::string& key) const;
    std::string ToText() const;
    // Adds the pairs of the text: the 1st, 3rd, ... quoted strings are keys,
    // the 2nd, 4th, ... their values; everything between them is ignored.
    // Refused pairs are skipped; a last key without a value is dropped.
    // False only for a text shorter than 3 characters.
    bool Parse(const std::string& text);

    const std::vector<std::string>& Keys() const { return keys_; }

private:
    bool AddStored(const std::string& key, std::string stored);

    std::vector<std::string> keys_;
    std::vector<std::string> values_; // escaped, parallel to keys_
    // Each key's place in keys_: a record may hold many keys, and every added
    // one is checked against those before it.
    std::unordered_map<std::string, size_t> index_;
};
