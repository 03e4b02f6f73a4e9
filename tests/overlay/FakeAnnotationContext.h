#pragma once

// Sources of annotation macros for the tests: a pane document with a frame
// range, a point list, test information and wave data set by the test.

#include "overlay/AnnotationContext.h"
#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"

#include "FakeMeasureDocument.h"

#include <map>

class FakePaneDoc : public AnnotationPaneDoc {
public:
    int32_t GetFirstFrame() const override { return first; }
    int32_t GetLastFrame() const override { return last; }
    int32_t GetCurFrame() const override { return current; }
    int32_t GetRecordRate() const override { return rate; }
    std::string GetFilePath() const override { return path; }
    win::SIZE GetImageSize() const override { return size; }
    bool IsTrimmingEnabled() const override { return trimming; }
    GdiRect GetTrimmingRect() const override { return trim; }
    const IMTrackList* GetPointList() const override { return hasPoints ? &points : nullptr; }
    const IMAnalysisList* GetAnalysisList() const override { return hasPoints ? &analyses : nullptr; }
    const MeasureDocument* GetMeasureDocument() const override { return measured ? &measure : nullptr; }

    int32_t first = -100, last = 899, current = 250, rate = 1000;
    std::string path = "/data/test1/Cam_A.avi";
    win::SIZE size{640, 480};
    bool trimming = false;
    GdiRect trim;
    bool hasPoints = true;
    IMTrackList points;
    IMAnalysisList analyses;
    bool measured = false;
    FakeMeasureDocument measure;
};

class FakeWave : public AnnotationWaveData {
public:
    std::optional<std::string> GetChannelName(int group, int channel) const override
    {
        return "g" + std::to_string(group) + "c" + std::to_string(channel);
    }
    std::optional<std::string> GetChannelFileName(int channel) const override
    {
        return "wave" + std::to_string(channel) + ".csv";
    }
    std::optional<double> GetMin(int group, int channel) const override { return -(group * 10 + channel); }
    std::optional<double> GetMax(int group, int channel) const override { return group * 10 + channel; }
    std::optional<double> GetValueAt(int group, int channel, double ms) const override
    {
        if (channel > 9)
            return std::nullopt;
        ++asked;
        return group * 1000 + channel * 100 + ms / 1000.0;
    }
    mutable int asked = 0;
};

class FakeAnnotationContext : public AnnotationContext {
public:
    AnnotationTestInfo GetTestInfo() const override { return test; }
    int GetLayoutPaneCount() const override { return panes; }
    std::optional<std::string> GetDefaultImageFolder() const override
    {
        return settings ? std::optional<std::string>("/img") : std::nullopt;
    }
    std::optional<std::string> GetDefaultAnnotationFolder() const override
    {
        return settings ? std::optional<std::string>("/adf") : std::nullopt;
    }
    bool HasActiveDocument() const override { return active; }
    bool IsActiveDocumentPlaying() const override { return playing; }
    int32_t GetActiveCurFrame() const override { return doc.current; }
    int32_t GetActiveRecordRate() const override { return doc.rate; }
    win::SIZE GetActiveCellSize() const override { return {320, 240}; }
    win::POINT ImageToViewPoint(int pane, double x, double y) const override
    {
        return {static_cast<int32_t>(x / 2) + 1000 * pane, static_cast<int32_t>(y / 2)};
    }
    const AnnotationWaveData* GetWaveData() const override { return withWave ? &wave : nullptr; }
    int GetPane() const override { return pane; }
    const AnnotationPaneDoc* GetPaneDoc() const override { return withDoc ? &doc : nullptr; }
    bool HasTestList() const override { return testList; }
    int GetTestCount() const override { return testCount; }
    CBNLightDoc* GetTestDoc(int n) const override { return reinterpret_cast<CBNLightDoc*>(0x1000 + n); }
    bool ReadAnnotationFile(const std::string& path, std::string& text) const override
    {
        const auto it = files.find(path);
        if (it == files.end())
            return AnnotationContext::ReadAnnotationFile(path, text);
        text = it->second;
        return true;
    }

    AnnotationTestInfo test{"2026/12/18", "T-7", "Crash", "Side", "P1", "ok"};
    int panes = 4;
    bool settings = true;
    bool active = true;
    bool playing = false;
    bool withWave = false;
    bool withDoc = true;
    bool testList = true;
    int testCount = 3;
    int pane = 0;
    FakePaneDoc doc;
    FakeWave wave;
    std::map<std::string, std::string> files;
};
