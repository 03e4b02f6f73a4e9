#pragma once

// A camera's table entry with the still picture its live image is combined
// with: the picture file, whether it is scaled to the live image's height or
// width, whether combining is on, and the decoded picture. The picture and
// scaling of each camera are kept in the program's ini file, section
// [COMPOSITE_DISP], under a key made of type, CID and port. Copies never
// share a picture: each loads its own from the file.

#include "camparam/VeltranoKttblParam.h"
#include "formats/Bitmap.h"

#include <memory>
#include <string>

class CVeltranoKtTblCmpst : public CVeltranoKttblParam {
public:
    bool CompositeOn = false;
    bool FitByHeight = false;
    std::string ImagePath;

    CVeltranoKtTblCmpst() = default;
    explicit CVeltranoKtTblCmpst(const CVeltranoKttblParam& entry) : CVeltranoKttblParam(entry) {}
    CVeltranoKtTblCmpst(const CVeltranoKtTblCmpst& other);
    CVeltranoKtTblCmpst& operator=(const CVeltranoKtTblCmpst& other);

    // The loaded picture; null when none is loaded. The entry keeps it.
    std::shared_ptr<const Bitmap> GetBitmap() const { return picture_; }
    // Trimmed type ("_" added when shorter than four characters), "%04d" of
    // the CID's number, and the port's number or "0".
    std::string GetCompositeKey() const;
    // True when a valid "path,Height" or "path,Width" value was found and taken.
    bool ReadCompositeEntry(const std::string& iniPath);
    // Writes "path,Height" or "path,Width" when there is an image path; false
    // when that write failed.
    bool WriteCompositeEntry(const std::string& iniPath) const;
    // Decodes a ".bmp", ".jpg" or ".tif" file through the installed picture
    // decoder; on failure the entry keeps the picture it had.
    bool LoadImage(const std::string& path);

    friend bool operator==(const CVeltranoKtTblCmpst& a, const CVeltranoKtTblCmpst& b)
    {
        return a.SameEntry(b) && a.CompositeOn == b.CompositeOn && a.FitByHeight == b.FitByHeight &&
               a.ImagePath == b.ImagePath && a.picture_ == b.picture_;
    }

private:
    void CopyFrom(const CVeltranoKtTblCmpst& other);

    std::shared_ptr<const Bitmap> picture_;
};
