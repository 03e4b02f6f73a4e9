#pragma once

// The value record of an annotation (a framed text box over the layout's
// images) and its one textual form, a flat JSON object of sixteen pairs. The
// same text is the `key` of the overlay that shows the annotation, the whole
// content of an annotation definition file (".adf") and the default design in
// the settings.
//
// Texts are written as real JSON strings (quotes, backslashes and control
// characters escaped, "&" as \u0026), so any text round-trips. Older files
// stored each quote as "&quot;" and nothing else escaped; a text holding
// "&quot;" can only be such a file (ours never write "&") and is read that way.

#include "platform/win/Types.h"

#include <cstdint>
#include <memory>
#include <string>

class COverlayRect;

// Annotation definition files are small; anything larger is not one.
inline constexpr int64_t kMaxAdfFileBytes = 64 * 1024;
inline constexpr const char* kManualAnnotationName = "MANUAL_ANNOTATION";

struct AnnotationItem {
    int32_t Type = 0; // 0 text box; 1 line and 2 arrow are carried but never shown
    int32_t DistinationPosIndex = 0; // -1 every pane, else the pane
    bool IsRelatedToFile = false;
    bool IsEmbeddedInImage = false; // image pixels, else pane pixels
    double X = 0.0;
    double Y = 0.0;
    double Width = 100.0;
    double Height = 100.0;
    double Angle = 0.0;
    std::string Text;
    int32_t FontColor = 0;
    int32_t FontSize = 18;
    int32_t BGColor = 0xFFFFFF;
    int32_t Alpha = 255;
    int32_t BorderColor = 0;
    int32_t BorderThickness = 1;

    std::string ToJson() const;
    // Overwrites the fields whose keys the text holds; a text shorter than
    // three characters changes nothing.
    void FromJson(const std::string& text);
    // From the overlay's key when it parses, else from the overlay's own
    // fields (every pane, not related to a file).
    static AnnotationItem FromOverlay(const COverlayRect& overlay);

    bool operator==(const AnnotationItem&) const = default;
};

// Shape (position truncated to whole pixels), image binding and key always;
// text and look only for a text box. Nothing for a null overlay.
void ApplyAnnotationToOverlay(COverlayRect* overlay, const AnnotationItem& item);
// Null for an item that is not a text box.
std::unique_ptr<COverlayRect> CreateAnnotationOverlay(const AnnotationItem& item, const std::string& name);

// The item's JSON as the whole file; false when it cannot be written.
bool WriteAdfFile(const std::string& path, const AnnotationItem& item);
// The file's text: a regular file of at most kMaxAdfFileBytes, else false.
bool ReadAdfText(const std::string& path, std::string& text);
