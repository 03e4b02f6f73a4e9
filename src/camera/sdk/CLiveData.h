#pragma once

// One live status record: the status text that came with a live image (comma
// separated fields) and the image bytes. In a live buffer the image points at
// the slot's own buffer, which the buffer owns.

#include <cstdint>
#include <string>

namespace camsdk {

class CLiveData {
public:
    CLiveData() = default;
    virtual ~CLiveData() = default;

    // Field i of the text, counting from 0. Runs of commas separate like one
    // and leading commas are skipped, so empty fields do not count; past the
    // last field (or for a negative i) the field is empty.
    virtual std::string GetField(int index) const;

    void SetText(const std::string& text) { text_ = text; }
    const std::string& GetText() const { return text_; }
    void SetImage(uint8_t* image) { image_ = image; }
    uint8_t* GetImage() const { return image_; }
    void SetTypeText(const std::string& text) { typeText_ = text; }
    const std::string& GetTypeText() const { return typeText_; }
    void SetNumber(int16_t number) { number_ = number; }
    int16_t GetNumber() const { return number_; }

    // ---- the labels of one head's image of a multi-head camera ----
    // The memory segment the image shows (the head document's camera
    // number), the head's name, and the two keys (block and frame) of the
    // live-redraw wait the image ends.
    void SetSegment(int16_t segment) { segment_ = segment; }
    int16_t GetSegment() const { return segment_; }
    void SetNameText(const std::string& text) { nameText_ = text; }
    const std::string& GetNameText() const { return nameText_; }
    void SetKeyTexts(const std::string& first, const std::string& second)
    {
        key1Text_ = first;
        key2Text_ = second;
    }
    const std::string& GetKey1Text() const { return key1Text_; }
    const std::string& GetKey2Text() const { return key2Text_; }

private:
    std::string text_;
    uint8_t* image_ = nullptr;
    std::string typeText_;
    int16_t number_ = 0;
    int16_t segment_ = 0;
    std::string nameText_;
    std::string key1Text_;
    std::string key2Text_;
};

} // namespace camsdk
