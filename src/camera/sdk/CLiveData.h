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

private:
    std::string text_;
    uint8_t* image_ = nullptr;
    std::string typeText_;
    int16_t number_ = 0;
};

} // namespace camsdk
