#pragma once

// Five synchronisation flags of a third-generation camera, in the text form
// the control takes ("%d%d%d%d%d", flag 1 first).

#include <array>
#include <cstdint>
#include <string>

namespace camsdk {

class CSyncStatusMaskParam {
public:
    // Flags from a text of five digits; a shorter text leaves every flag 0.
    explicit CSyncStatusMaskParam(const std::string& text);
    // Flags 1 and 2 follow first, flag 3 third; flag 4 follows second, or is
    // set when only third is; flag 5 is always set.
    CSyncStatusMaskParam(bool first, bool second, bool third);
    virtual ~CSyncStatusMaskParam() = default;

    std::string ToString() const;
    // Whether any of flags 1 to 4 is set (flag 5 does not count).
    bool IsAnySet() const;
    const std::string& Text() const { return text_; }
    uint8_t Flag(int k) const { return flags_[static_cast<size_t>(k - 1)]; }

private:
    std::string text_;
    std::array<uint8_t, 5> flags_{};
};

} // namespace camsdk
