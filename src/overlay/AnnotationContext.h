#pragma once

// What annotation macros read and touch beyond the text: the test
// information, the application's layout, folders and active document, the
// document shown in the pane, wave data and the test list. The layout
// supplies an implementation where it draws a pane; tests supply fakes. Every
// source may be missing (null, false), and a macro group that lacks its
// source leaves its macros as written.

#include "overlay/GdiRect.h"
#include "platform/win/Types.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>

class CBNLightDoc;
class IMAnalysisList;
class IMTrackList;
class MeasureDocument;

struct AnnotationTestInfo {
    std::string date, testNo, testName, testType, project, comments;
};

// The document shown in the pane being drawn.
class AnnotationPaneDoc {
public:
    virtual ~AnnotationPaneDoc() = default;
    virtual int32_t GetFirstFrame() const = 0;
    virtual int32_t GetLastFrame() const = 0;
    virtual int32_t GetCurFrame() const = 0;
    virtual int32_t GetRecordRate() const = 0; // frames a second
    virtual std::string GetFilePath() const = 0;
    virtual win::SIZE GetImageSize() const = 0;
    virtual bool IsTrimmingEnabled() const { return false; }
    virtual GdiRect GetTrimmingRect() const { return {}; }
    // The measurement of the document: null when it has none.
    virtual const IMTrackList* GetPointList() const { return nullptr; }
    virtual const IMAnalysisList* GetAnalysisList() const { return nullptr; }
    virtual const MeasureDocument* GetMeasureDocument() const { return nullptr; }
    // The current picture, for analyses of pixel colours; null when none.
    virtual const QImage* GetCurrentImage() const { return nullptr; }
};

// The wave data beside the images: channel groups 0 (GT) and 1 (GS).
class AnnotationWaveData {
public:
    virtual ~AnnotationWaveData() = default;
    virtual std::optional<std::string> GetChannelName(int group, int channel) const = 0;
    virtual std::optional<std::string> GetChannelFileName(int channel) const = 0;
    virtual std::optional<double> GetMin(int group, int channel) const = 0;
    virtual std::optional<double> GetMax(int group, int channel) const = 0;
    // The value at the row of that time; none when the table has none.
    virtual std::optional<double> GetValueAt(int group, int channel, double milliseconds) const = 0;
};

class AnnotationContext {
public:
    virtual ~AnnotationContext() = default;
    virtual AnnotationTestInfo GetTestInfo() const { return {}; }
    // Panes the layout shows (1, 2 or 4); anything else reads 0.
    virtual int GetLayoutPaneCount() const { return 0; }
    // The settings' folders; none without a settings store.
    virtual std::optional<std::string> GetDefaultImageFolder() const { return std::nullopt; }
    virtual std::optional<std::string> GetDefaultAnnotationFolder() const { return std::nullopt; }
    // The active viewer document.
    virtual bool HasActiveDocument() const { return false; }
    virtual bool IsActiveDocumentPlaying() const { return false; }
    virtual int32_t GetActiveCurFrame() const { return 0; }
    virtual int32_t GetActiveRecordRate() const { return 0; }
    // Cell 0 of the active document's layout.
    virtual win::SIZE GetActiveCellSize() const { return {0, 0}; }
    // An image point of the pane in view pixels of the active layout.
    virtual win::POINT ImageToViewPoint(int /*pane*/, double x, double y) const
    {
        return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
    }
    virtual const AnnotationWaveData* GetWaveData() const { return nullptr; }
    // The pane being drawn and its document (null: none).
    virtual int GetPane() const { return 0; }
    virtual const AnnotationPaneDoc* GetPaneDoc() const { return nullptr; }
    // The test list: none at all, or its count and the document of test n
    // (the painter draws its picture in the box).
    virtual bool HasTestList() const { return false; }
    virtual int GetTestCount() const { return 0; }
    virtual CBNLightDoc* GetTestDoc(int /*n*/) const { return nullptr; }
    // The text of an annotation definition file; false when it cannot be
    // read (regular files of a bounded size only).
    virtual bool ReadAnnotationFile(const std::string& path, std::string& text) const;
};
