#include "overlay/AnnotationItem.h"

#include "foundation/FileHelpers.h"
#include "foundation/FlatJsonMap.h"
#include "foundation/TextFormat.h"
#include "overlay/AnnotationAsShown.h"
#include "overlay/OverlayRect.h"
#include "platform/win/AsciiText.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string JsonEscape(const std::string& value)
{
    static const char* const hex = "0123456789abcdef";
    std::string out;
    out.reserve(value.size() + 8);
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20 || c == '&') {
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
    }
    return out;
}

// The quoted strings of the text, escapes decoded, paired key, value, key...;
// a backslash that starts no JSON escape stays as written. Empty (not a
// parse) for a text shorter than three characters.
std::optional<Pairs> ParseEscaped(const std::string& text)
{
    if (text.size() < 3)
        return std::nullopt;
    Pairs pairs;
    std::string key;
    bool haveKey = false;
    size_t i = 0;
    for (;;) {
        const size_t open = text.find('"', i);
        if (open == std::string::npos)
            break;
        std::string value;
        size_t p = open + 1;
        bool closed = false;
        while (p < text.size()) {
            const char c = text[p];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c == '\\' && p + 1 < text.size()) {
                const char e = text[p + 1];
                const char* const simple = "\"\\/bfnrt";
                const char* const decoded = "\"\\/\b\f\n\r\t";
                if (const char* s = std::char_traits<char>::find(simple, 8, e)) {
                    value += decoded[s - simple];
                    p += 2;
                    continue;
                }
                if (e == 'u' && p + 5 < text.size()) {
                    int code = 0;
                    bool ok = true;
                    for (size_t k = p + 2; k < p + 6; ++k) {
                        const int h = win::HexDigitValue(text[k]);
                        ok = ok && h >= 0;
                        code = code * 16 + (h < 0 ? 0 : h);
                    }
                    // Only the single bytes our writer escapes this way.
                    if (ok && code < 0x100) {
                        value += static_cast<char>(code);
                        p += 6;
                        continue;
                    }
                }
            }
            value += c;
            ++p;
        }
        if (!closed)
            break;
        if (haveKey)
            pairs.emplace_back(std::move(key), std::move(value));
        else
            key = std::move(value);
        haveKey = !haveKey;
        i = p + 1;
    }
    return pairs;
}

std::optional<Pairs> ParseAnnotationJson(const std::string& text)
{
    if (text.find("&quot;") == std::string::npos)
        return ParseEscaped(text);
    FlatJsonMap legacy;
    if (!legacy.Parse(text))
        return std::nullopt;
    Pairs pairs;
    for (const std::string& key : legacy.Keys())
        pairs.emplace_back(key, legacy.Get(key));
    return pairs;
}

const std::string* Find(const Pairs& pairs, const char* key)
{
    for (const auto& [k, v] : pairs) {
        if (k == key)
            return &v;
    }
    return nullptr;
}

} // namespace

std::string AnnotationItem::ToJson() const
{
    const Pairs pairs = {
        {"Type", IntToCString(Type)},
        {"DistinationPosIndex", IntToCString(DistinationPosIndex)},
        {"IsRelatedToFile", BoolToCString(IsRelatedToFile)},
        {"IsEmbeddedInImage", BoolToCString(IsEmbeddedInImage)},
        {"X", DoubleToCString(X, -1)},
        {"Y", DoubleToCString(Y, -1)},
        {"Width", DoubleToCString(Width, -1)},
        {"Height", DoubleToCString(Height, -1)},
        {"Angle", DoubleToCString(Angle, -1)},
        {"Text", Text},
        {"FontColor", IntToCString(FontColor)},
        {"FontSize", IntToCString(FontSize)},
        {"BGColor", IntToCString(BGColor)},
        {"Alpha", IntToCString(Alpha)},
        {"BorderColor", IntToCString(BorderColor)},
        {"BorderThickness", IntToCString(BorderThickness)},
    };
    std::string json = "{";
    for (const auto& [key, value] : pairs) {
        if (json.size() > 1)
            json += ',';
        json += '"' + key + "\":\"" + JsonEscape(value) + '"';
    }
    return json + '}';
}

void AnnotationItem::FromJson(const std::string& text)
{
    const std::optional<Pairs> pairs = ParseAnnotationJson(text);
    if (!pairs)
        return;
    const auto readInt = [&](const char* key, int32_t& field) {
        if (const std::string* v = Find(*pairs, key))
            field = CStringToLong(*v);
    };
    const auto readBool = [&](const char* key, bool& field) {
        if (const std::string* v = Find(*pairs, key))
            field = CStringIsTrue(*v);
    };
    const auto readDouble = [&](const char* key, double& field) {
        if (const std::string* v = Find(*pairs, key))
            field = CStringToDouble(*v);
    };
    readInt("Type", Type);
    readInt("DistinationPosIndex", DistinationPosIndex);
    readBool("IsRelatedToFile", IsRelatedToFile);
    readBool("IsEmbeddedInImage", IsEmbeddedInImage);
    readDouble("X", X);
    readDouble("Y", Y);
    readDouble("Width", Width);
    readDouble("Height", Height);
    readDouble("Angle", Angle);
    if (const std::string* v = Find(*pairs, "Text"))
        Text = *v;
    readInt("FontColor", FontColor);
    readInt("FontSize", FontSize);
    readInt("BGColor", BGColor);
    readInt("Alpha", Alpha);
    readInt("BorderColor", BorderColor);
    readInt("BorderThickness", BorderThickness);
}

namespace {

// Place, size, angle, text and look as the overlay has them now.
void TakeOverlayFields(const COverlayRect& overlay, AnnotationItem& item)
{
    const win::POINT topLeft = overlay.shape.GetTopLeft();
    item.X = topLeft.x;
    item.Y = topLeft.y;
    item.Width = overlay.shape.GetWidth();
    item.Height = overlay.shape.GetHeight();
    item.Angle = overlay.shape.GetAngle();
    item.Text = overlay.text;
    item.FontColor = static_cast<int32_t>(overlay.fontColor);
    item.FontSize = overlay.fontSize;
    item.BGColor = static_cast<int32_t>(overlay.backColor);
    item.Alpha = overlay.alpha;
    item.BorderColor = static_cast<int32_t>(overlay.borderColor);
    item.BorderThickness = overlay.borderWidth;
}

} // namespace

AnnotationItem AnnotationItem::FromOverlay(const COverlayRect& overlay)
{
    AnnotationItem item;
    if (overlay.key.size() >= 3) {
        item.FromJson(overlay.key);
        return item;
    }
    item.Type = 0;
    item.DistinationPosIndex = -1;
    item.IsRelatedToFile = false;
    item.IsEmbeddedInImage = overlay.imageBound != 0;
    TakeOverlayFields(overlay, item);
    return item;
}

AnnotationItem AnnotationItemAsShown(const COverlayRect& overlay)
{
    AnnotationItem item = AnnotationItem::FromOverlay(overlay);
    TakeOverlayFields(overlay, item);
    return item;
}

void ApplyAnnotationToOverlay(COverlayRect* overlay, const AnnotationItem& item)
{
    if (!overlay)
        return;
    const win::POINT position{static_cast<int32_t>(item.X), static_cast<int32_t>(item.Y)};
    overlay->shape.Assign(OverlayShape(position, item.Width, item.Height, item.Angle));
    overlay->imageBound = item.IsEmbeddedInImage ? 1 : 0;
    overlay->key = item.ToJson();
    if (item.Type != 0)
        return;
    overlay->text = item.Text;
    overlay->fontColor = static_cast<win::COLORREF>(item.FontColor);
    overlay->fontSize = item.FontSize;
    overlay->backColor = static_cast<win::COLORREF>(item.BGColor);
    overlay->alpha = item.Alpha;
    overlay->borderColor = static_cast<win::COLORREF>(item.BorderColor);
    overlay->borderWidth = item.BorderThickness;
}

std::unique_ptr<COverlayRect> CreateAnnotationOverlay(const AnnotationItem& item, const std::string& name)
{
    if (item.Type != 0)
        return nullptr;
    auto overlay = std::make_unique<COverlayRect>(name);
    ApplyAnnotationToOverlay(overlay.get(), item);
    return overlay;
}

bool WriteAdfFile(const std::string& path, const AnnotationItem& item)
{
    return WriteTextFile(path, item.ToJson());
}

bool ReadAdfText(const std::string& path, std::string& text)
{
    std::string bytes;
    if (path.empty() || !ReadRegularFile(path, bytes, kMaxAdfFileBytes))
        return false;
    // Text mode: every line followed by one line feed, a carriage return
    // before a line feed dropped.
    text.clear();
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
            end = bytes.size();
        size_t lineEnd = end;
        if (!last && lineEnd > start && bytes[lineEnd - 1] == '\r')
            --lineEnd;
        text.append(bytes, start, lineEnd - start);
        text += '\n';
        start = end + 1;
    }
    return true;
}
