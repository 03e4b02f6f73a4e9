#pragma once

// The names a conversion writes under: numbered frame files and the
// information text beside the output.

#include <cstdint>
#include <string>

namespace conversion {

class OutputNaming {
public:
    // outPath is the output the user chose. In hidden (batch) mode the
    // trailing digits of its name give the first file number (shot0123.tif:
    // shot00000123.tif, ...); otherwise frames are name_00000000.ext, ...
    OutputNaming(const std::string& outPath, bool hiddenMode);

    // folder + base + "%08d" of (index + start number) + extension.
    std::string MakeFrameFileName(int32_t index) const;
    // folder + base + the extension with its dots as "_" + ".txt"
    // (name.jpg: name_jpg.txt).
    std::string InfoFilePath() const;
    const std::string& OutPath() const { return outPath_; }
    const std::string& Folder() const { return folder_; }

private:
    std::string outPath_;
    std::string folder_; // drive and folder, ending in a separator when not empty
    std::string baseName_;
    std::string ext_; // with its dot
    int32_t startNo_ = 0;
};

} // namespace conversion
