#pragma once

// An annotation box: an overlay object with macro text, colours, constant
// opacity, an outline and an optional picture loaded from a file.

#include "overlay/OverlayObject.h"
#include "platform/win/Types.h"

#include <QImage>

#include <memory>
#include <string>

class CBNLightDoc;

class COverlayRect : public COverlayObject {
public:
    explicit COverlayRect(std::string name);
    ~COverlayRect() override;

    std::string GetText() const { return text; }
    // Loads the picture unless the path is not an existing file or is the
    // path already set (also when that load failed); a failed load leaves no
    // picture but keeps the path.
    void SetImageFile(const std::string& path);
    void ReleaseImage();

    win::COLORREF borderColor = 0;
    win::COLORREF backColor = 0xFFFFFF;
    win::COLORREF fontColor = 0;
    // Annotation macros, expanded by the painter for every frame.
    std::string text;
    int fontSize = 18;    // pixels; no text at 0 or less
    int alpha = 255;      // 0..255 for the body, picture and test image
    int borderWidth = 1;  // no outline at 0 or less
    std::string imagePath;
    win::SIZE imageSize;
    std::unique_ptr<QImage> image;
    int showTestImage = 0;
    CBNLightDoc* testDoc = nullptr; // not owned
};
