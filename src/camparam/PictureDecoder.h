#pragma once

// Decoding of still pictures (BMP, JPEG, TIFF files) into bitmaps, behind an
// interface so that headless code does not depend on a GUI image library.
// The program installs the decoder it uses; until then pictures are decoded
// by our own BMP and JPEG readers.

#include "formats/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // The picture of the file; null when it cannot be decoded.
    virtual std::shared_ptr<const Bitmap> Decode(const std::string& path) const = 0;
    // The TIFF reader used for TIFF pictures that Decode refuses: the image of
    // a file it can load, with the file's bits per pixel; null when it cannot
    // load the file. The default has no such reader.
    virtual std::shared_ptr<const Bitmap> ReadTiff(const std::string& path, uint32_t& bitsPerPixel) const;
};

// BMP files through BmpFileRecord, JPEG files through the JPEG codec; the
// kind is told by the file's first bytes, not its name.
class FormatsPictureDecoder : public PictureDecoder {
public:
    std::shared_ptr<const Bitmap> Decode(const std::string& path) const override;
};

// The decoder in use; null restores the default.
void SetPictureDecoder(std::shared_ptr<const PictureDecoder> decoder);
std::shared_ptr<const PictureDecoder> GetPictureDecoder();
