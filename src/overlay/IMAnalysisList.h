#pragma once

// Analyses over the measured points of one document: the distance of two
// points, the angle of three, the angle between two lines of two points each
// and the colour of the image under one point. An analysis names its points
// by id and looks them up in the point list on every request, so it follows
// tracked points from frame to frame and never holds a record the point list
// has deleted. Once one of its points is deleted it is invalid for good.

#include "platform/win/Types.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IMTrackList;
class IMPointData;
class MeasureDocument;

enum IMAnalysisType : int32_t {
    IMAnalysisDistance = 0,   // A-B in actual units
    IMAnalysisAngle3 = 1,     // angle ABC at B
    IMAnalysisAngle4 = 2,     // between lines A-B and C-D
    IMAnalysisBrightness = 3, // the pixel under one point
};

class IMAnalysisData {
public:
    // The automatic name, when the number of points fits the type.
    void UpdateName(const IMTrackList& list);
    bool UsesPoint(int32_t pointId) const;
    // False, with value 0, for an invalid analysis, a missing list or points
    // that are missing, of the wrong number or not found in the shown frame.
    bool GetValue(const IMTrackList* list, double& value) const;
    // As the analysis list shows it: "(Invalid)", the value with two
    // decimals, "-" when it cannot be computed, "(r,g,b)" of the pixel.
    std::string GetValueText(const MeasureDocument* document, const IMTrackList* list, const QImage* bitmap) const;
    std::string GetUnitText(const IMTrackList* list) const;
    std::string GetTypeText() const;
    // The records of the points in the order A, B, C, D; null where the list
    // has no record of that id.
    std::vector<const IMPointData*> ResolvePoints(const IMTrackList& list) const;

    uint32_t id = 0;
    std::string name = "unnamed";
    win::COLORREF color = 0xFFFFFF;
    int32_t visible = 1;
    int32_t type = IMAnalysisDistance;
    std::vector<int32_t> pointIds;
    int32_t valid = 1;
};

// The number of points each type takes; 0 for an unknown type.
size_t AnalysisPointCount(int32_t type);

class IMAnalysisList {
public:
    IMAnalysisList() = default;
    IMAnalysisList(const IMAnalysisList&) = delete;
    IMAnalysisList& operator=(const IMAnalysisList&) = delete;

    // A new record with the next id, named "unnamed", without points.
    IMAnalysisData* Add(int32_t type, win::COLORREF color);
    int GetCount() const { return static_cast<int>(records_.size()); }
    IMAnalysisData* GetAt(int index) const;
    IMAnalysisData* FindById(uint32_t id) const;
    void RemoveAt(int index);
    void Remove(const IMAnalysisData* record);
    // Ids start again from 1.
    void RemoveAll();

    // The point was deleted: every analysis using it is invalid for good.
    void InvalidatePoint(int32_t pointId);
    // Every point was deleted or replaced (delete all, import).
    void InvalidateAll();

private:
    std::vector<std::unique_ptr<IMAnalysisData>> records_;
    uint32_t nextId_ = 1;
};

// What a setting dialog applies: the points at the chosen list indexes, in the
// order A, B, C, D. False, leaving the record as it was, when an index lies
// outside the point list or the count does not fit the type.
bool ApplyAnalysisPoints(IMAnalysisData& record, const IMTrackList& list, const std::vector<int>& indexes);
