#pragma once

// The user's choice of the recording items shown by the custom superimpose
// type: ten flags, non-zero showing the item, kept in a settings file under
// ten fixed keys of one section.

#include <array>
#include <cstdint>
#include <string>

class CSpiParam {
public:
    static constexpr int kItemCount = 10;
    // Item indexes, in the order of the keys.
    enum Item { kId, kScene, kTrigger, kTriggerTime, kFrame, kNickname, kCid, kRecRate, kShutter, kDevType };
    // "SI_ID", "SI_SCENE", ... in index order.
    static const std::array<const char*, kItemCount>& Keys();

    CSpiParam() { SetDefault(); }
    virtual ~CSpiParam() = default;
    CSpiParam(const CSpiParam&) = default;
    CSpiParam& operator=(const CSpiParam&) = default;

    // Every item shown (1).
    void SetDefault();
    // 0 for an index outside 0..9.
    int GetItem(int index) const;
    // An index outside 0..9, or a null value, is ignored.
    void SetItem(int index, const int* value);
    bool operator==(const CSpiParam& other) const { return items_ == other.items_; }

    // Reads the ten keys of the section; a missing key keeps its item. 0,
    // touching nothing, when the path or the section is empty; else 1.
    int Read(const std::string& path, const std::string& section);
    // Writes the ten keys, in index order, as one replacement of the file.
    // 0 when the path or the section is empty or the file cannot be written
    // (the file is then as it was); else 1.
    int Write(const std::string& path, const std::string& section) const;

private:
    std::array<int32_t, kItemCount> items_{};
};
