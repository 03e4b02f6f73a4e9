#pragma once

// The measured points exchanged with text files: the point file holds every
// point once, in actual coordinates of the shown frame, with the whole
// coordinate system on every line, so that it can be read back; the timeline
// holds the actual X, Y and angle of every point in every frame of the
// document's range. Fields are separated by ","; a field holding ",", a
// quote or a line break is quoted (RFC 4180), so any name reads back.

#include <cstdint>
#include <string>

class IMAnalysisList;
class IMTrackList;
class MeasureDocument;

// Writes the header and one line per point; an empty file for no points.
// False without a list or when the file cannot be written.
bool ExportCsv(const IMTrackList* list, int32_t imageHeight, const std::string& path);

struct PointCsvError {
    int line = 0; // 1-based line of the file where the bad record starts; 0 when the file could not be read
    std::string text;
};

// Replaces the points by those of the file, as fixed points; lines whose
// point had no position ("-") add none. The analyses lose their points and
// become invalid. A bad line stops the import with its file and line in
// `error`; the points read before it stay. A file too large to be a point
// file is not read: nothing changes and `error` says so.
bool ImportCsv(IMTrackList* list, IMAnalysisList* analyses, int32_t imageHeight, const std::string& path,
                    PointCsvError& error);

// Time, then X, Y and angle of every point, one line per frame; empty fields
// where a tracked point has no found position. Tracked points hold the
// result of the range's last frame afterwards.
bool SaveTimeline(IMTrackList* list, const MeasureDocument* document, const std::string& path);
