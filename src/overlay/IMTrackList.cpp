#include "overlay/IMTrackList.h"

#include "foundation/TextFormat.h"
#include "overlay/AngleGeometry.h"
#include "overlay/MeasureDocument.h"
#include "overlay/RectHelpers.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cmath>

bool IMPointData::IsValid() const
{
    if (type == IMPointFixed)
        return true;
    if (type == IMPointTrack)
        return validInFrame != 0;
    return false;
}

std::string IMPointData::GetTypeText() const
{
    if (type == IMPointFixed)
        return LoadResString(measure::IDS_POINT_FIXED);
    if (type == IMPointTrack)
        return LoadResString(measure::IDS_POINT_TRACK);
    return "invalid";
}

void IMTrackData::SetTemplate(const win::SIZE& templateSz, const win::SIZE& searchSz, QImage bitmap,
                              double thresholdFraction)
{
    templateBitmap = std::move(bitmap);
    threshold = thresholdFraction;
    templateSize = templateSz;
    searchSize = searchSz;
    UpdateTrackingRects();
}

track::Template IMTrackData::TakeTemplate() const
{
    return track::MoTrk_GetTemplateBrightness(templateBitmap, templateBitmap.rect());
}

void IMTrackData::UpdateTrackingRects()
{
    const auto toInt = [](double v) {
        const double r = RoundHalfAway(v);
        return static_cast<int32_t>(std::clamp(r, double{INT32_MIN}, double{INT32_MAX}));
    };
    const win::POINT centre{toInt(x), toInt(y)};
    searchRect = RectAroundPoint(centre, searchSize);
    templateRect = RectAroundPoint(centre, templateSize);
}

void IMTrackData::ResetFrames(size_t n)
{
    frames.clear();
    frames.resize(n);
}

void IMTrackData::SetFrameResult(int index, const std::string& timeText, int32_t status, double fx, double fy,
                                 double correlation)
{
    if (index < 0 || static_cast<size_t>(index) >= frames.size())
        return;
    frames[static_cast<size_t>(index)] =
        IMTrackFrame{.x = fx, .y = fy, .timeText = timeText, .correlation = correlation, .status = status};
    validInFrame = status == IMTrackFound;
}

void IMTrackData::SelectFrame(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= frames.size()) {
        validInFrame = 0;
        return;
    }
    if (const auto& slot = frames[static_cast<size_t>(index)]) {
        relTimeText = slot->timeText;
        x = slot->x;
        y = slot->y;
        validInFrame = slot->status == IMTrackFound;
    } else {
        validInFrame = 0;
    }
    UpdateTrackingRects();
}

bool IMTrackData::HasFailedFrame() const
{
    return std::any_of(frames.begin(), frames.end(),
                       [](const auto& slot) { return slot && slot->status == IMTrackFailed; });
}

bool AreAllPointsValid(const std::vector<const IMPointData*>& records)
{
    return std::all_of(records.begin(), records.end(), [](const IMPointData* r) { return r && r->IsValid(); });
}

IMPointData* IMTrackList::GetAt(int index) const
{
    return IsInRange(index, 0, GetCount() - 1) ? records_[static_cast<size_t>(index)].get() : nullptr;
}

IMPointData* IMTrackList::FindById(int32_t id) const
{
    const int index = IndexOfId(id);
    return index >= 0 ? records_[static_cast<size_t>(index)].get() : nullptr;
}

int IMTrackList::IndexOfId(int32_t id) const
{
    for (size_t i = 0; i < records_.size(); ++i)
        if (records_[i] && records_[i]->id == id)
            return static_cast<int>(i);
    return -1;
}

int32_t IMTrackList::IdAt(int index) const
{
    const IMPointData* record = GetAt(index);
    return record ? record->id : -1;
}

int IMTrackList::CountTracks() const
{
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [](const auto& r) { return r && r->type == IMPointTrack; }));
}

int32_t IMTrackList::NextId() const
{
    int32_t n = idCounter_ + 1;
    while (ContainsId(n))
        ++n;
    return n;
}

IMPointData* IMTrackList::Append(std::unique_ptr<IMPointData> record)
{
    IMPointData* added = record.get();
    records_.push_back(std::move(record));
    ++idCounter_;
    return added;
}

bool IMTrackList::RemoveAt(int index)
{
    if (!GetAt(index))
        return false;
    records_.erase(records_.begin() + index);
    return true;
}

bool IMTrackList::Clear()
{
    if (records_.empty())
        return false;
    while (!records_.empty())
        records_.pop_back();
    idCounter_ = 0;
    return true;
}

void IMTrackList::Reset()
{
    SetOrigin(0, 0, 0);
    SetReference(0, 0, 0, 0, 0);
    Clear();
    testName_.clear();
}

IMPointData* IMTrackList::AddPoint(const std::string& relTime, double px, double py, win::COLORREF color)
{
    auto record = std::make_unique<IMPointData>();
    record->id = NextId();
    record->name = win::FormatString("Point%d", record->id);
    record->x = px;
    record->y = py;
    record->relTimeText = relTime;
    record->color = color;
    return Append(std::move(record));
}

IMTrackData* IMTrackList::AddTrack(const std::string& relTime, double px, double py, win::COLORREF color,
                                   const win::SIZE& templateSize, const win::SIZE& searchSize, double threshold,
                                   QImage bitmap)
{
    auto record = std::make_unique<IMTrackData>();
    record->id = NextId();
    record->name = win::FormatString("Track%d", record->id);
    record->x = px;
    record->y = py;
    record->relTimeText = relTime;
    record->color = color;
    record->SetTemplate(templateSize, searchSize, std::move(bitmap), threshold);
    record->validInFrame = 1;
    IMTrackData* added = record.get();
    Append(std::move(record));
    return added;
}

void IMTrackList::SetOrigin(double ox, double oy, double angle)
{
    originX_ = ox;
    originY_ = oy;
    axisAngle_ = angle;
}

void IMTrackList::SetOriginPoint(double ox, double oy)
{
    originX_ = ox;
    originY_ = oy;
}

void IMTrackList::GetOrigin(double& ox, double& oy, double& angle) const
{
    ox = originX_;
    oy = originY_;
    angle = axisAngle_;
}

void IMTrackList::SetReference(double x1, double y1, double x2, double y2, double actualLength)
{
    SetReferenceLine(x1, y1, x2, y2);
    refLength_ = actualLength;
}

void IMTrackList::SetReferenceLine(double x1, double y1, double x2, double y2)
{
    refX1_ = x1;
    refY1_ = y1;
    refX2_ = x2;
    refY2_ = y2;
}

void IMTrackList::GetReference(double& x1, double& y1, double& x2, double& y2, double& actualLength) const
{
    x1 = refX1_;
    y1 = refY1_;
    x2 = refX2_;
    y2 = refY2_;
    actualLength = refLength_;
}

void IMTrackList::GetReferenceLengths(double& pixelLength, double& actualLength) const
{
    pixelLength = Distance(refX1_, refY1_, refX2_, refY2_);
    actualLength = refLength_;
}

ActualPoint IMTrackList::ImageToActual(double px, double py) const
{
    double u = 0;
    double v = 0;
    ToRotatedFrame(originX_, originY_, axisAngle_, px, py, u, v);
    double pixelLength = 0;
    double actualLength = 0;
    GetReferenceLengths(pixelLength, actualLength);
    // Screen y runs downwards; the user's Y runs upwards.
    return {ScaleLength(u, pixelLength, actualLength), -ScaleLength(v, pixelLength, actualLength)};
}

ShownPoint PointShownAt(const IMPointData& point, int32_t index)
{
    ShownPoint shown{point.x, point.y, point.relTimeText, true};
    if (point.type != IMPointTrack)
        return shown;
    const auto& track = static_cast<const IMTrackData&>(point);
    shown.valid = track.frames.empty() && track.validInFrame != 0;
    if (track.frames.empty() || index < 0 || static_cast<size_t>(index) >= track.frames.size())
        return shown;
    if (const auto& slot = track.frames[static_cast<size_t>(index)]) {
        shown = {slot->x, slot->y, slot->timeText, slot->status == IMTrackFound};
    }
    return shown;
}

std::unique_ptr<IMTrackList> PointsShownAt(const IMTrackList& list, int32_t index)
{
    auto shown = std::make_unique<IMTrackList>();
    double ox = 0, oy = 0, angle = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, length = 0;
    list.GetOrigin(ox, oy, angle);
    list.GetReference(x1, y1, x2, y2, length);
    shown->SetOrigin(ox, oy, angle);
    shown->SetReference(x1, y1, x2, y2, length);
    shown->SetUnit(list.GetUnit());
    shown->SetTestName(list.GetTestName());
    shown->selectedId = list.selectedId;
    for (int i = 0; i < list.GetCount(); ++i) {
        const IMPointData& record = *list.GetAt(i);
        if (record.type != IMPointTrack) {
            shown->Append(std::make_unique<IMPointData>(record));
            continue;
        }
        const ShownPoint at = PointShownAt(record, index);
        auto track = std::make_unique<IMTrackData>();
        static_cast<IMPointData&>(*track) = record;
        track->x = at.x;
        track->y = at.y;
        track->relTimeText = at.relTimeText;
        track->tracked = static_cast<const IMTrackData&>(record).tracked;
        track->validInFrame = at.valid ? 1 : 0;
        shown->Append(std::move(track));
    }
    return shown;
}

double IMTrackList::GetPointAngle(const IMPointData& record) const
{
    const double direction = DirectionAngle(originX_, originY_, record.x, record.y);
    return NormalizeAngle(-direction - axisAngle_);
}

void IMTrackList::SelectFrameAll(const MeasureDocument* document)
{
    if (!document)
        return;
    const int32_t index = document->GetCurrentFrameIndex();
    for (const auto& record : records_) {
        if (!record || record->type != IMPointTrack)
            continue;
        auto& track = static_cast<IMTrackData&>(*record);
        if (track.tracked || static_cast<int64_t>(track.frames.size()) > index)
            track.SelectFrame(index);
    }
}

template <typename Move>
void IMTrackList::MoveAll(Move move)
{
    for (const auto& record : records_) {
        if (!record)
            continue;
        move(record->x, record->y);
        if (record->type != IMPointTrack)
            continue;
        for (auto& slot : static_cast<IMTrackData&>(*record).frames)
            if (slot && slot->status == IMTrackFound)
                move(slot->x, slot->y);
    }
}

void IMTrackList::MirrorX(const GdiRect& image)
{
    const double w = static_cast<double>(image.right) - image.left + 1;
    MoveAll([w](double& px, double&) { px = w - px; });
}

void IMTrackList::MirrorY(const GdiRect& image)
{
    const double h = static_cast<double>(image.bottom) - image.top + 1;
    MoveAll([h](double&, double& py) { py = h - py; });
}

void IMTrackList::Rotate(const GdiRect& image, double angle)
{
    const double w = static_cast<double>(image.right) - image.left + 1;
    const double h = static_cast<double>(image.bottom) - image.top + 1;
    const int quarter = static_cast<int>(NormalizeAngle(angle));
    if (quarter == 180 || quarter == -180)
        MoveAll([w, h](double& px, double& py) {
            px = w - px;
            py = h - py;
        });
    else if (quarter == 90)
        MoveAll([h](double& px, double& py) {
            const double oldX = px;
            px = h - py;
            py = oldX;
        });
    else if (quarter == -90)
        MoveAll([w](double& px, double& py) {
            const double oldX = px;
            px = py;
            py = w - oldX;
        });
}

void InitTrackListForImage(IMTrackList& list, int32_t imageHeight, const std::string& unit)
{
    const double h = imageHeight;
    list.SetOrigin(0, h, 0);
    list.SetReference(0, h, 1, h, 1.0);
    list.SetUnit(unit);
}
