#pragma once

// Replies about the camera's SB-Kor storage unit and its recording blocks,
// comma-separated (empty pieces dropped). Each reply has a fixed number of
// pieces; any other count is refused and leaves the record unchanged.

#include <cstdint>
#include <string>

class CSBKorInfo {
public:
    int32_t Number = 0;
    std::string Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8;
    int32_t Value1 = 0;
    int64_t Size = 0;
    int32_t Value2 = 0;

    CSBKorInfo() = default;
    explicit CSBKorInfo(const std::string& text) { Parse(text); }
    bool Parse(const std::string& text);
};

class CSBKorComm {
public:
    std::string Text1, Text2, Text3;

    CSBKorComm() = default;
    explicit CSBKorComm(const std::string& text) { Parse(text); }
    bool Parse(const std::string& text);
};

class CBlkInfo {
public:
    int32_t Number = -1;
    std::string Text;

    CBlkInfo() = default;
    explicit CBlkInfo(const std::string& text) { Parse(text); }
    bool Parse(const std::string& text);
};
