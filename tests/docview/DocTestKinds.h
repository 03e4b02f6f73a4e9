#pragma once

// Small concrete documents for the root document's tests.

#include "docview/BNLightDoc.h"

class TestDoc : public CBNLightDoc {
public:
    explicit TestDoc(int kind = kDocAvi, int segments = 0) : kind_(kind), segments_(segments) {}
    int GetDocType() const override { return kind_; }
    std::string GetStatusText() const override { return {}; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return 4; }
    int GetSegmentCount() const override { return segments_; }
    int GetStepSize() const override { return stepSize; }
    int stepSize = 1;

    // Loads a block list and takes its bounds as the recording and the
    // selected range, as a kind does after opening its file.
    void Load(const SBILIST& list)
    {
        SetBlockList(list);
        BlockFrame first;
        BlockFrame last;
        list.GetFirstLast(first, last);
        SetFirstFrame(first);
        SetLastFrame(last);
        SetStartFrame(first);
        SetEndFrame(last);
        SetCurFrame(first);
    }
    void SetEst(uint16_t mode) { SetEstMode(mode); }
    void SetLoop(int flag) { SetLoopPlay(flag); }
    void SetRecModeText(const std::string& text) { recModeText = text; }
    void SetImageMarks(const std::string& frames) { imageMarkSet.ParseList(frames); }
    const std::string& CodecName() const { return codecName; }
    const std::string& CodecText() const { return codecText; }
    const std::string& ConvTypeExt() const { return convTypeExt; }
    uint32_t CodecFourcc() const { return codecFourcc; }
    int ConvValue(int i) const { return convValues[static_cast<size_t>(i)]; }
    int FrameCounter() const { return frameCounterMode; }

private:
    int kind_;
    int segments_;
};
