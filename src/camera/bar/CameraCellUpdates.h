#pragma once

// What the bar's image update needs of its camera cells: the chips a cell
// has selected, and the update of one chip's picture in it. The cells are
// keyed by model text, a comma and head text; the bar's cell map answers.

#include "formats/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CameraCellUpdates {
public:
    virtual ~CameraCellUpdates() = default;
    // The selected chips of the cell (the chip number in the low 16 bits of
    // each entry); none when the map holds no cell for the key.
    virtual std::optional<std::vector<int32_t>> SelectedChipsOf(const std::string& model,
                                                                const std::string& head) const = 0;
    // The chip's picture of the cell, with its text and flag.
    virtual void UpdateCameraCell(const std::string& model, const std::string& head, int32_t chip,
                                  const std::shared_ptr<Bitmap>& image, const std::string& text, int32_t flag) = 0;
};
