#include "overlay/IMAnalysisList.h"

#include "foundation/TextFormat.h"
#include "overlay/AngleGeometry.h"
#include "overlay/BitmapHelpers.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cmath>

size_t AnalysisPointCount(int32_t type)
{
    switch (type) {
    case IMAnalysisDistance: return 2;
    case IMAnalysisAngle3: return 3;
    case IMAnalysisAngle4: return 4;
    case IMAnalysisBrightness: return 1;
    default: return 0;
    }
}

std::vector<const IMPointData*> IMAnalysisData::ResolvePoints(const IMTrackList& list) const
{
    std::vector<const IMPointData*> points;
    points.reserve(pointIds.size());
    for (int32_t pointId : pointIds)
        points.push_back(list.FindById(pointId));
    return points;
}

void IMAnalysisData::UpdateName(const IMTrackList& list)
{
    if (pointIds.size() != AnalysisPointCount(type))
        return;
    std::vector<std::string> names;
    for (const IMPointData* point : ResolvePoints(list)) {
        if (!point)
            return;
        names.push_back(point->name);
    }
    const auto text = [](win::UINT id) { return LoadResString(id); };
    switch (type) {
    case IMAnalysisDistance:
        name = win::FormatString(text(measure::IDS_ANALYSIS_NAME_DISTANCE).c_str(), names[0].c_str(), names[1].c_str());
        break;
    case IMAnalysisAngle3:
        name = win::FormatString(text(measure::IDS_ANALYSIS_NAME_ANGLE).c_str(),
                            win::FormatString("%s,%s,%s", names[0].c_str(), names[1].c_str(), names[2].c_str()).c_str());
        break;
    case IMAnalysisAngle4:
        name = win::FormatString(text(measure::IDS_ANALYSIS_NAME_ANGLE).c_str(),
                            win::FormatString("%s-%s,%s-%s", names[0].c_str(), names[1].c_str(), names[2].c_str(),
                                         names[3].c_str())
                                .c_str());
        break;
    case IMAnalysisBrightness:
        name = win::FormatString(text(measure::IDS_ANALYSIS_NAME_BRIGHTNESS).c_str(), names[0].c_str());
        break;
    default: break;
    }
}

bool IMAnalysisData::UsesPoint(int32_t pointId) const
{
    return std::find(pointIds.begin(), pointIds.end(), pointId) != pointIds.end();
}

bool IMAnalysisData::GetValue(const IMTrackList* list, double& value) const
{
    value = 0;
    if (!list || !valid)
        return false;
    if (type < IMAnalysisDistance || type > IMAnalysisAngle4 || pointIds.size() != AnalysisPointCount(type))
        return false;
    const std::vector<const IMPointData*> p = ResolvePoints(*list);
    if (!AreAllPointsValid(p))
        return false;
    switch (type) {
    case IMAnalysisDistance: {
        const ActualPoint a = list->PointToActual(*p[0]);
        const ActualPoint b = list->PointToActual(*p[1]);
        value = Distance(a.x, a.y, b.x, b.y);
        return true;
    }
    case IMAnalysisAngle3:
        value = AngleAtVertex(p[1]->x, p[1]->y, p[0]->x, p[0]->y, p[2]->x, p[2]->y);
        return true;
    default:
        value = AngleBetweenSegments(p[0]->x, p[0]->y, p[1]->x, p[1]->y, p[2]->x, p[2]->y, p[3]->x, p[3]->y);
        return true;
    }
}

std::string IMAnalysisData::GetValueText(const MeasureDocument* document, const IMTrackList* list,
                                         const QImage* bitmap) const
{
    if (!document)
        return {};
    if (!valid)
        return "(Invalid)";
    if (!list)
        return {};
    if (type >= IMAnalysisDistance && type <= IMAnalysisAngle4) {
        double value = 0;
        return GetValue(list, value) ? win::FormatString("%.2f", value) : "-";
    }
    if (type != IMAnalysisBrightness)
        return {};
    const IMPointData* point = pointIds.empty() ? nullptr : list->FindById(pointIds[0]);
    if (!bitmap || !point)
        return {};
    const auto whole = [](double v) { return static_cast<int32_t>(std::clamp(std::trunc(v), -1e9, 1e9)); };
    const win::POINT at{whole(point->x), whole(point->y)};
    if (document->IsTrimmingEnabled() && !document->GetTrimmingRect().PtIn(at))
        return "(---,---,---)";
    const win::COLORREF c = GetBitmapPixel(*bitmap, at);
    return win::FormatString("(%d,%d,%d)", static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                        static_cast<int>((c >> 16) & 0xFF));
}

std::string IMAnalysisData::GetUnitText(const IMTrackList* list) const
{
    if (!list)
        return {};
    if (type == IMAnalysisDistance)
        return list->GetUnit();
    if (type == IMAnalysisAngle3 || type == IMAnalysisAngle4)
        return "deg";
    return {};
}

std::string IMAnalysisData::GetTypeText() const
{
    switch (type) {
    case IMAnalysisDistance: return LoadResString(measure::IDS_ANALYSIS_DISTANCE);
    case IMAnalysisAngle3: return LoadResString(measure::IDS_ANALYSIS_ANGLE3);
    case IMAnalysisAngle4: return LoadResString(measure::IDS_ANALYSIS_ANGLE4);
    case IMAnalysisBrightness: return LoadResString(measure::IDS_ANALYSIS_BRIGHTNESS);
    default: return {};
    }
}

IMAnalysisData* IMAnalysisList::Add(int32_t type, win::COLORREF color)
{
    auto record = std::make_unique<IMAnalysisData>();
    record->id = nextId_++;
    record->type = type;
    record->color = color;
    records_.push_back(std::move(record));
    return records_.back().get();
}

IMAnalysisData* IMAnalysisList::GetAt(int index) const
{
    return IsInRange(index, 0, GetCount() - 1) ? records_[static_cast<size_t>(index)].get() : nullptr;
}

IMAnalysisData* IMAnalysisList::FindById(uint32_t id) const
{
    for (const auto& record : records_)
        if (record->id == id)
            return record.get();
    return nullptr;
}

void IMAnalysisList::RemoveAt(int index)
{
    if (GetAt(index))
        records_.erase(records_.begin() + index);
}

void IMAnalysisList::Remove(const IMAnalysisData* record)
{
    const auto found =
        std::find_if(records_.begin(), records_.end(), [record](const auto& r) { return r.get() == record; });
    if (record && found != records_.end())
        records_.erase(found);
}

void IMAnalysisList::RemoveAll()
{
    while (!records_.empty())
        records_.pop_back();
    nextId_ = 1;
}

void IMAnalysisList::InvalidatePoint(int32_t pointId)
{
    for (const auto& record : records_)
        if (record->UsesPoint(pointId))
            record->valid = 0;
}

void IMAnalysisList::InvalidateAll()
{
    for (const auto& record : records_)
        record->valid = 0;
}

bool ApplyAnalysisPoints(IMAnalysisData& record, const IMTrackList& list, const std::vector<int>& indexes)
{
    if (indexes.size() != AnalysisPointCount(record.type))
        return false;
    std::vector<int32_t> ids;
    for (int index : indexes) {
        const IMPointData* point = list.GetAt(index);
        if (!point)
            return false;
        ids.push_back(point->id);
    }
    record.pointIds = std::move(ids);
    record.UpdateName(list);
    return true;
}
