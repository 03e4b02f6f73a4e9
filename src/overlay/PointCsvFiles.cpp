#include "overlay/PointCsvFiles.h"

#include "foundation/FileHelpers.h"
#include "foundation/TextFormat.h"
#include "overlay/AngleGeometry.h"
#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr size_t kPointFields = 17;

std::string Quoted(const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string out = "\"";
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string JoinFields(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i)
            line += ',';
        line += Quoted(fields[i]);
    }
    return line + "\n";
}

std::string Fixed(double value)
{
    return win::FormatString("%f", value);
}

// The header of the unit's texts, each field quoted as it needs.
std::string PointHeader(const std::string& unit)
{
    const std::string marker = "\x01";
    const std::string pattern = LoadResString(measure::IDS_POINT_CSV_HEADER);
    std::string header = win::FormatString(pattern.c_str(), marker.c_str(), marker.c_str());
    while (!header.empty() && header.back() == '\n')
        header.pop_back();
    std::vector<std::string> fields(1);
    for (char c : header) {
        if (c == ',')
            fields.emplace_back();
        else if (c == '\x01')
            fields.back() += unit;
        else
            fields.back() += c;
    }
    return JoinFields(fields);
}

// One record of the text from `pos`: quoted fields may hold separators and
// line breaks. Advances pos past the record's line break and counts the
// lines it spans.
std::vector<std::string> ReadRecord(const std::string& text, size_t& pos, int& lines)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (quoted) {
            if (c == '"' && pos < text.size() && text[pos] == '"') {
                fields.back() += '"';
                ++pos;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n')
                    ++lines;
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '\n') {
            ++lines;
            return fields;
        } else {
            fields.back() += c;
        }
    }
    ++lines;
    return fields;
}

// A number as the C library reads one (0 for no digits), refused when it is
// not finite: a position of "nan" would poison every value computed from it.
std::optional<double> ReadNumber(const std::string& field)
{
    const double value = std::strtod(field.c_str(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int64_t> ReadInteger(const std::string& field, int64_t lo, int64_t hi)
{
    errno = 0;
    const long long value = std::strtoll(field.c_str(), nullptr, 10);
    if (errno == ERANGE || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// Far beyond any picture, yet small enough that every position and length
// computed from it stays finite, is drawn at a pixel an int holds, and is
// written back as a number this reader takes again.
constexpr double kMaxPixelPosition = 1e7;

bool IsPixelPosition(double value) { return std::fabs(value) <= kMaxPixelPosition; }

// Reads one point line into the list; false when a field is not what it must be.
bool ReadPointLine(IMTrackList& list, const std::vector<std::string>& f, double h)
{
    std::optional<double> numbers[kPointFields];
    for (size_t i : {2, 3, 8, 9, 10, 11, 12, 13, 14, 15}) {
        if (i <= 3 && f[5] == "-")
            continue;
        numbers[i] = ReadNumber(f[i]);
        if (!numbers[i])
            return false;
    }
    // The origin and the reference line's ends are image pixels.
    for (size_t i : {8, 9, 11, 12, 13, 14}) {
        if (!IsPixelPosition(*numbers[i]))
            return false;
    }
    const auto id = ReadInteger(f[0], INT32_MIN, INT32_MAX);
    const auto color = ReadInteger(f[7], 0, 0xFFFFFF);
    if (!id || !color)
        return false;
    list.SetOrigin(*numbers[8], h - *numbers[9], *numbers[10]);
    list.SetUnit(f[16]);
    list.SetReference(*numbers[11], h - *numbers[12], *numbers[13], h - *numbers[14], *numbers[15]);
    if (f[5] == "-")
        return true;
    auto point = std::make_unique<IMPointData>();
    point->id = static_cast<int32_t>(*id);
    point->name = f[1];
    point->relTimeText = f[5];
    point->color = static_cast<win::COLORREF>(*color);
    double pixelLength = 0;
    double actualLength = 0;
    list.GetReferenceLengths(pixelLength, actualLength);
    double ox = 0;
    double oy = 0;
    double angle = 0;
    list.GetOrigin(ox, oy, angle);
    const double u = ScaleLength(*numbers[2], actualLength, pixelLength);
    const double v = ScaleLength(*numbers[3], actualLength, pixelLength);
    FromRotatedFrame(ox, oy, angle, u, -v, point->x, point->y);
    if (!std::isfinite(point->x) || !std::isfinite(point->y) || !IsPixelPosition(point->x) ||
        !IsPixelPosition(point->y))
        return false;
    list.Append(std::move(point));
    return true;
}

} // namespace

bool ExportCsv(const IMTrackList* list, int32_t imageHeight, const std::string& path)
{
    if (!list)
        return false;
    const double h = imageHeight;
    double ox = 0, oy = 0, angle = 0;
    list->GetOrigin(ox, oy, angle);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, length = 0;
    list->GetReference(x1, y1, x2, y2, length);
    std::string text;
    if (list->GetCount() > 0)
        text = PointHeader(list->GetUnit());
    for (int i = 0; i < list->GetCount(); ++i) {
        const IMPointData* record = list->GetAt(i);
        const bool valid = record->IsValid();
        const ActualPoint actual = list->PointToActual(*record);
        text += JoinFields({win::FormatString("%d", record->id), record->name, valid ? Fixed(actual.x) : "-",
                            valid ? Fixed(actual.y) : "-", valid ? Fixed(list->GetPointAngle(*record)) : "-",
                            valid ? record->relTimeText : "-", list->GetTestName(),
                            win::FormatString("%d", static_cast<int>(record->color)), Fixed(ox), Fixed(h - oy),
                            Fixed(angle), Fixed(x1), Fixed(h - y1), Fixed(x2), Fixed(h - y2), Fixed(length),
                            list->GetUnit()});
    }
    return WriteTextFile(path, text);
}

bool ImportCsv(IMTrackList* list, IMAnalysisList* analyses, int32_t imageHeight, const std::string& path,
                    PointCsvError& error)
{
    error = {};
    // 17 short fields a point: far more points than any measurement holds.
    constexpr uint64_t kPointFileMaxBytes = 64ull << 20;
    std::string text;
    if (!list)
        return false;
    if (!ReadTextFile(path, text, kPointFileMaxBytes)) {
        if (errno == EFBIG)
            error.text = win::FormatString(LoadResString(measure::IDS_POINT_CSV_TOO_LARGE).c_str(), path.c_str(),
                                           static_cast<int>(kPointFileMaxBytes >> 20));
        return false;
    }
    list->Clear();
    if (analyses)
        analyses->InvalidateAll();
    size_t pos = 0;
    int lines = 0;
    ReadRecord(text, pos, lines); // the header
    while (pos < text.size()) {
        const int line = lines + 1;
        const std::vector<std::string> fields = ReadRecord(text, pos, lines);
        if (fields.size() != kPointFields || !ReadPointLine(*list, fields, imageHeight)) {
            error.line = line;
            error.text = win::FormatString(LoadResString(measure::IDS_POINT_CSV_BAD_LINE).c_str(), path.c_str(), line);
            return false;
        }
    }
    return true;
}

bool SaveTimeline(IMTrackList* list, const MeasureDocument* document, const std::string& path)
{
    if (!list || !document)
        return false;
    const std::string unit = list->GetUnit();
    std::vector<std::string> titles{"Time[sec]"};
    for (int i = 0; i < list->GetCount(); ++i) {
        const std::string& name = list->GetAt(i)->name;
        titles.push_back(name + "(X)[" + unit + "]");
        titles.push_back(name + "(Y)[" + unit + "]");
        titles.push_back(name + "(Angle)[deg]");
    }
    std::string text = JoinFields(titles);
    const int32_t frames = document->GetFrameCount();
    for (int32_t j = 0; j < frames; ++j) {
        std::vector<std::string> fields{DoubleToCString(document->GetFrameTimeMs(j) / 1000, -1)};
        for (int i = 0; i < list->GetCount(); ++i) {
            IMPointData* record = list->GetAt(i);
            bool valid = true;
            if (record->type == IMPointTrack) {
                auto* track = static_cast<IMTrackData*>(record);
                valid = track->tracked != 0;
                if (valid) {
                    track->SelectFrame(j);
                    valid = track->validInFrame != 0;
                }
            }
            if (!valid) {
                fields.insert(fields.end(), 3, std::string());
                continue;
            }
            const ActualPoint actual = list->PointToActual(*record);
            fields.push_back(DoubleToCString(actual.x, -1));
            fields.push_back(DoubleToCString(actual.y, -1));
            fields.push_back(DoubleToCString(list->GetPointAngle(*record), -1));
        }
        text += JoinFields(fields);
    }
    return WriteTextFile(path, text);
}
