#pragma once

// Settings written to an ini file as one batch: the keys of each section go
// to the file in a single write (temporary file and rename), so a failure
// never leaves a section half-updated, and the caller learns whether every
// write succeeded. Sections are written in the order they were first named;
// within a section keys keep the order they were set in.

#include <string>
#include <vector>

class ProfileBatch {
public:
    void Set(const std::string& section, const std::string& key, const std::string& value);
    void SetInt(const std::string& section, const std::string& key, int value);
    // Removes the key from the section when the batch is committed, after the
    // section's keys are set (removing a key moves no other line).
    void Remove(const std::string& section, const std::string& key);

    // False when the path is empty or any write failed (a line break in a
    // value, a file that cannot be replaced); sections written before the
    // failure stay written.
    bool Commit(const std::string& path) const;

private:
    struct Entry {
        std::string key;
        std::string value;
        bool remove = false;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    Section& SectionNamed(const std::string& name);

    std::vector<Section> sections_;
};
