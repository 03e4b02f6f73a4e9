#pragma once

// The bar's camera cells of the chip-selection display, one per camera
// ("model,head" trimmed), made by the window side's factory with the 1.24
// layout from that firmware version on. Without a factory no cell is made.

#include "camera/bar/CameraCellMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CameraBarCells {
public:
    void SetFactory(std::shared_ptr<CameraCellFactory> factory) { factory_ = std::move(factory); }
    // "model,head", each and the whole trimmed of blanks.
    static std::string Key(const std::string& model, const std::string& head);
    // A cell for the key unless there is one, then the chip selection.
    void Add(const std::string& model, const std::string& head, const std::string& version, const CChpSelParam& chips,
             const CVeltranoKtTbl& table);
    CameraCell* Find(const std::string& model, const std::string& head) const;
    const CameraCellItem* FindItem(const std::string& model, const std::string& head) const;
    // Draws into the segment's cell (segment above 0, key known); an empty
    // label becomes "%-4s%04s[%d]" of model and head, or the text of the
    // cell's item of that segment, and the segment.
    void Update(const std::string& model, const std::string& head, int16_t segment, const Bitmap* image,
                const std::string& label, int32_t flag);
    void Clear() { CameraCells.clear(); }

private:
    std::shared_ptr<CameraCellFactory> factory_;
    std::map<std::string, std::unique_ptr<CameraCell>> CameraCells;
};
