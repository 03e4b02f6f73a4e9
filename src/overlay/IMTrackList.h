#pragma once

// The measured points of one document: fixed points (one image position) and
// tracked points (one result per frame of the document's range), the user
// coordinate system they are reported in (origin and axis angle) and the
// reference line that scales image pixels to actual lengths. Positions are
// image pixels as doubles, x to the right and y downwards; angles are
// degrees. The list owns its records; analyses refer to records by id.

#include "outside/track/TemplateMatcher.h"
#include "overlay/GdiRect.h"
#include "platform/win/Types.h"

#include <QImage>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MeasureDocument;

enum IMPointType : int32_t { IMPointFixed = 0, IMPointTrack = 1 };

// Status of one frame's tracking result: 0 found, 2 not tracked yet; any other
// value is what the failed match returned (1 is shown as "Failed").
enum IMTrackStatus : int32_t { IMTrackFound = 0, IMTrackFailed = 1, IMTrackNotTracked = 2 };

inline constexpr win::COLORREF kDefaultPointColor = 0xFFFF00;

class IMPointData {
public:
    IMPointData() = default;
    virtual ~IMPointData() = default;
    IMPointData(const IMPointData&) = default;
    IMPointData& operator=(const IMPointData&) = default;

    // A fixed point always; a tracked point when it holds a found result of
    // the shown frame.
    bool IsValid() const;
    // "Fixed", "Track", or "invalid" for an unknown type.
    std::string GetTypeText() const;

    int32_t id = 0;
    std::string name;
    win::COLORREF color = kDefaultPointColor;
    int32_t visible = 1;
    double x = 0.0;
    double y = 0.0;
    std::string relTimeText = "0";
    int32_t type = IMPointFixed;
    // The position held is a found result of the selected frame (tracked points).
    int32_t validInFrame = 0;
};

struct IMTrackFrame {
    double x = 0.0;
    double y = 0.0;
    std::string timeText = "0";
    double correlation = 0.0;
    int32_t status = IMTrackNotTracked;
};

class IMTrackData : public IMPointData {
public:
    IMTrackData() { type = IMPointTrack; }

    // Takes the template picture, the threshold and both sizes, then places
    // the tracking rectangles around the position.
    void SetTemplate(const win::SIZE& templateSz, const win::SIZE& searchSz, QImage bitmap, double threshold);
    // The search and template rectangles around the rounded position.
    void UpdateTrackingRects();
    void FreeTemplate() { templateBitmap = QImage(); }
    // What the matching searches for: the grey values of the whole template
    // picture with their statistics.
    track::Template TakeTemplate() const;
    // n empty slots.
    void ResetFrames(size_t n);
    void FreeFrames() { frames.clear(); }
    // Stores a result in an existing slot; nothing for an index outside them.
    void SetFrameResult(int index, const std::string& timeText, int32_t status, double fx, double fy,
                        double correlation);
    // Takes the slot's result as the position of the shown frame.
    void SelectFrame(int index);
    bool HasFailedFrame() const;

    // One slot per frame of the document's range; a slot may be empty.
    std::vector<std::optional<IMTrackFrame>> frames;
    double threshold = 0.0; // correlation threshold as a fraction
    int32_t tracked = 0;
    int32_t cancelOnLowCorrelation = 0;
    QImage templateBitmap;
    int32_t templateUpdate = 0;
    int32_t templateUpdateFrames = 1;
    // Inclusive edges: both corners lie inside.
    GdiRect templateRect;
    GdiRect searchRect;
    win::SIZE templateSize;
    win::SIZE searchSize;
};

// True when every record is present and valid (also for none).
bool AreAllPointsValid(const std::vector<const IMPointData*>& records);

struct ActualPoint {
    double x = 0.0;
    double y = 0.0;
};

// Where frame `index` (relative to the range start) shows a point, as
// SelectFrame would leave the record, without changing it: records are read
// by other threads too. A fixed point is where it is; a tracked point at its
// result of that frame (not valid unless found there), or where it is while
// it has no results at all.
struct ShownPoint {
    double x = 0.0;
    double y = 0.0;
    std::string relTimeText;
    bool valid = false;
};
ShownPoint PointShownAt(const IMPointData& point, int32_t index);

class IMTrackList {
public:
    IMTrackList() = default;
    IMTrackList(const IMTrackList&) = delete;
    IMTrackList& operator=(const IMTrackList&) = delete;

    int GetCount() const { return static_cast<int>(records_.size()); }
    IMPointData* GetAt(int index) const;
    IMPointData* FindById(int32_t id) const;
    bool ContainsId(int32_t id) const { return FindById(id) != nullptr; }
    int IndexOfId(int32_t id) const;
    int32_t IdAt(int index) const;
    int IndexOfSelected() const { return IndexOfId(selectedId); }
    int CountTracks() const;
    bool HasTracks() const { return CountTracks() > 0; }

    // One more than the records appended since the last clear, passed over
    // ids already taken: ids keep growing after removals.
    int32_t NextId() const;
    IMPointData* Append(std::unique_ptr<IMPointData> record);
    bool RemoveAt(int index);
    // False, changing nothing, for an empty list.
    bool Clear();
    // Coordinate system, reference line, records and test name back to nothing.
    void Reset();
    IMPointData* AddPoint(const std::string& relTime, double x, double y, win::COLORREF color);
    IMTrackData* AddTrack(const std::string& relTime, double x, double y, win::COLORREF color,
                          const win::SIZE& templateSize, const win::SIZE& searchSize, double threshold, QImage bitmap);

    void SetTestName(const std::string& name) { testName_ = name; }
    std::string GetTestName() const { return testName_; }
    void SetUnit(const std::string& unit) { unit_ = unit; }
    std::string GetUnit() const { return unit_; }
    void SetOrigin(double x, double y, double angle);
    void SetOriginPoint(double x, double y);
    void GetOrigin(double& x, double& y, double& angle) const;
    void SetReference(double x1, double y1, double x2, double y2, double actualLength);
    void SetReferenceLine(double x1, double y1, double x2, double y2);
    void GetReference(double& x1, double& y1, double& x2, double& y2, double& actualLength) const;
    // (pixel length of the reference line, its actual length)
    void GetReferenceLengths(double& pixelLength, double& actualLength) const;
    // The user coordinate system: X along the axis, Y 90 degrees
    // counter-clockwise from it on screen, in actual units; (0, 0) while the
    // reference line has no length.
    ActualPoint ImageToActual(double x, double y) const;
    ActualPoint PointToActual(const IMPointData& record) const { return ImageToActual(record.x, record.y); }
    // Counter-clockwise on screen from the X axis, in [-180, 180].
    double GetPointAngle(const IMPointData& record) const;
    // Every tracked point follows the document's shown frame.
    void SelectFrameAll(const MeasureDocument* document);

    // The positions follow the shown image when it is mirrored or turned;
    // `image` is the inclusive pixel rectangle of the image.
    void MirrorX(const GdiRect& image);
    void MirrorY(const GdiRect& image);
    void Rotate(const GdiRect& image, double angle);

    int32_t selectedId = -1;

private:
    template <typename Move>
    void MoveAll(Move move);

    std::string testName_;
    double originX_ = 0.0;
    double originY_ = 0.0;
    double axisAngle_ = 0.0;
    double refX1_ = 0.0;
    double refY1_ = 0.0;
    double refX2_ = 0.0;
    double refY2_ = 0.0;
    double refLength_ = 0.0;
    std::vector<std::unique_ptr<IMPointData>> records_;
    int32_t idCounter_ = 0;
    std::string unit_;
};

// The list as frame `index` shows it: the same coordinate system and
// records, each tracked point where PointShownAt puts it (without results).
std::unique_ptr<IMTrackList> PointsShownAt(const IMTrackList& list, int32_t index);

// The layout's starting coordinate system for an image of the given height:
// origin at the bottom-left corner, one pixel one unit.
void InitTrackListForImage(IMTrackList& list, int32_t imageHeight, const std::string& unit);
