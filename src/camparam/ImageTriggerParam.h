#pragma once

// The image-trigger setting: a switch word and a level word, "ON HIGH".
// The PZ cameras switch it with "HW" and offer a "CUSTOM" level.

#include <string>
#include <vector>

class ImageTriggerParam {
public:
    std::string Switch = "OFF";
    std::string Level;

    ImageTriggerParam() = default;
    explicit ImageTriggerParam(const std::string& text) { Parse(text); }
    ImageTriggerParam(const ImageTriggerParam&) = default;
    ImageTriggerParam& operator=(const ImageTriggerParam&) = default;
    virtual ~ImageTriggerParam() = default;

    // Resets, then takes the first two words of the trimmed text (any run of
    // blanks separates them); one word leaves the reset value.
    void Parse(const std::string& text);
    // "%s %s", also with an empty level (a trailing blank).
    virtual std::string ToString() const;
    virtual void SetSwitch(bool on);
    // Appends "OFF", "LOW", "MID", "HIGH" (and "CUSTOM" for the PZ variant).
    virtual bool GetLevelChoices(std::vector<std::string>& list) const;
    // 0 "LOW", 1 "MID", 2 "HIGH"; any other code empties the level.
    virtual void SetLevel(int code);
    // -1 for a word outside the table.
    virtual int GetLevelCode() const;
};

class PZImgTrgParam final : public ImageTriggerParam {
public:
    PZImgTrgParam() = default;
    explicit PZImgTrgParam(const std::string& text) : ImageTriggerParam(text) {}

    void SetSwitch(bool on) override;
    bool GetLevelChoices(std::vector<std::string>& list) const override;
    void SetLevel(int code) override;
    int GetLevelCode() const override;
};

// Appends "OFF", "ON", "HW".
bool FillSwitchChoices(std::vector<std::string>& list);
