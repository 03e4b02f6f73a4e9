#pragma once

// A continuous save over scripted cameras of several families: each camera
// has memory segments it switches between (with scripted refusals), answers
// the scene save it is asked for, and has a stand-in frame window that does
// what a camera frame does with the bar's download messages: a save end
// runs the frame's next-download step through the bar's frame port, and a
// cancel sets the bar's cancel. The cameras' own save events (progress,
// save end) are posted to the bar by the test, as the families' event
// handlers post them.

#include "AllCamerasFixture.h"
#include "camera/bar/CMultiDloadMsg.h"
#include "camera/bar/SarnBarFramePort.h"
#include "camera/docs/CameraDownloadSequence.h"
#include "outside/tvrs/Container.h"
#include "support/TempDir.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bartest {

class SegmentCamera : public ScriptedDoc {
public:
    SegmentCamera(CallLog& log, int docKind, std::string nickname) : ScriptedDoc(log, docKind, nickname), log_(log)
    {
        SetCapabilityFlag(1);
    }

    int32_t GetCurrentSegment() override { return current; }
    int32_t GetPlaySegment() override { return play; }
    int32_t GetRecSegment() override { return live; }
    int32_t GetModelLevel() override { return advanced ? 8 : 1; }
    int SwitchSegment(int32_t segment) override { return Switch("segment", segment, current); }
    int SwitchPlaySegment(int32_t segment) override { return Switch("play", segment, play); }
    int SwitchRecSegment(int32_t segment) override { return Switch("live", segment, live); }
    bool HasCapability(uint32_t) override { return refusesCapability; }
    int SetCamParam1553Text(const std::string& text) override
    {
        log_.push_back(name + " range " + text);
        return 1;
    }
    std::string GetTriggerModeText() override { return trigger; }
    int SetTriggerMode(const std::string& text) override
    {
        log_.push_back(name + " trigger " + text);
        trigger = text;
        return 1;
    }
    int SetExposureTiming(const std::string& text) override
    {
        log_.push_back(name + " timing " + text);
        return 1;
    }
    int16_t GetParamShort(int32_t id) const override { return id == 1086 ? param1086 : 0; }
    // The range save of a single scene.
    int SaveRange(const BlockFrame& start, const BlockFrame& end) override
    {
        log_.push_back(name + " save");
        savedRange = {start, end};
        return saveResult;
    }
    int SaveDownloadScene(const SaveScene& scene) override
    {
        log_.push_back(name + " save");
        savedBases.push_back(scene.outputBase);
        if (writtenFrames >= 0 && saveResult != 0)
            WriteRecording(scene.outputBase);
        return saveResult;
    }

    BlockFrame GetStartFrame() const override { return playStart; }
    BlockFrame GetEndFrame() const override { return playEnd; }

    BlockFrame playStart{0, 0};
    BlockFrame playEnd{0, 99};
    int32_t current = 1;
    int32_t play = 1;
    int32_t live = 1;
    bool advanced = true;
    bool refusesCapability = false;
    // Answers of the segment setters, one per try; 1 once they run out.
    std::deque<int> switchAnswers;
    std::string trigger = "EXPOSURE";
    int16_t param1086 = -1;
    int saveResult = 1;
    std::vector<std::string> savedBases;
    std::pair<BlockFrame, BlockFrame> savedRange;

    // ---- the recording the camera saves onto this computer ----
    // The camera is asked for askedFrames frames (its save ranges); its
    // save writes writtenFrames of them (none while negative) into a
    // recorded-data file at the scene's output base.
    int32_t GetTransferFrameCount(int32_t) override { return askedFrames; }
    void WriteRecording(const std::string& path) const
    {
        tvrs::Header header;
        header.format = tvrs::PixelFormat::Mono8;
        header.width = 4;
        header.height = 2;
        tvrs::ContainerWriter writer(path, header);
        const std::vector<std::byte> pixels(header.FrameBytes(), std::byte{7});
        for (int32_t frame = 0; frame < writtenFrames; ++frame) {
            tvrs::IndexEntry entry;
            entry.frame = frame;
            writer.AddFrame(entry, pixels);
        }
        tvrs::BlockRecord block;
        block.last = writtenFrames - 1;
        writer.Finish({}, {block});
    }
    int32_t askedFrames = 0;
    int32_t writtenFrames = -1;

    // ---- what the save's steps and a recording's end tell the camera ----
    void SetDownloadSegment(int32_t segment) override
    {
        log_.push_back(name + " download segment " + std::to_string(segment));
    }
    void OnDownloadEnded() override { log_.push_back(name + " download ended"); }
    void RefreshActive(int32_t flag) override { log_.push_back(name + " refresh active " + std::to_string(flag)); }
    void RefreshAfterRecording() override { log_.push_back(name + " reread recording"); }
    void UpdateAfterRecording(int32_t argument) override
    {
        log_.push_back(name + " after recording " + std::to_string(argument));
    }
    bool IsDualRecMode() override { return dual; }
    // The save-range record holds the pair of DUAL segments, when given.
    int ReadSaveRangeParam(SaveRangeParam& record) override
    {
        if (!dualPair)
            return 0;
        record.Value1 = dualPair->first;
        record.Value2 = dualPair->second;
        return 1;
    }
    void MarkSegmentForRefresh(int32_t segment) override
    {
        log_.push_back(name + " mark segment " + std::to_string(segment));
    }
    bool dual = false;
    std::optional<std::pair<int32_t, int32_t>> dualPair;

private:
    int Switch(const char* which, int32_t segment, int32_t& field)
    {
        log_.push_back(name + " " + which + " " + std::to_string(segment));
        int answer = 1;
        if (!switchAnswers.empty()) {
            answer = switchAnswers.front();
            switchAnswers.pop_front();
        }
        if (answer == 1) {
            field = segment;
            current = segment;
        }
        return answer;
    }
    CallLog& log_;
};

// The camera's frame window as the bar's download messages reach it.
class StandInFrame : public ui::MessageTarget {
public:
    StandInFrame(CSarnBar& bar, CallLog& log, std::string name)
        : port_(bar), sequence_(port_, mainFrame_, dialogs_), bar_(bar), log_(log), name_(std::move(name))
    {
    }
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t /*lParam*/) override
    {
        switch (msg) {
        case camerabar::kFrameSaveEnd:
            log_.push_back(name_ + " frame save end");
            sequence_.DloadEnd_Next(*reinterpret_cast<CDevCtlDoc*>(wParam));
            break;
        case camerabar::kFrameDownloadCancel:
            log_.push_back(name_ + " frame cancel");
            bar_.CancelDownload();
            break;
        case camerabar::kFrameDownloadProgress:
            log_.push_back(name_ + " frame progress " + std::to_string(wParam));
            break;
        default:
            break;
        }
        return true;
    }
    bool IsAlive() const override { return true; }

private:
    SarnBarFramePort port_;
    CameraMainFramePort mainFrame_;
    CameraDownloadDialogs dialogs_;
    CameraDownloadSequence sequence_;
    CSarnBar& bar_;
    CallLog& log_;
    std::string name_;
};

class ContSaveFixture : public AllCamerasFixture {
public:
    ContSaveFixture() { host->settings.zevedUduv.saveFolder = folder.path().string(); }

    // A connected READY camera of the family with its own camera key (the
    // table's type and camera id), filed under the node with its frame.
    std::shared_ptr<SegmentCamera> AddCamera(camerabar::CameraFamily family, int32_t node, const std::string& name,
                                             const std::string& devType, const std::string& cid)
    {
        auto doc = std::make_shared<SegmentCamera>(log, KindOf(family), name);
        doc->TableEntry().DevType = devType;
        doc->TableEntry().Cid = cid;
        doc->TableEntry().Nickname = name;
        doc->devType = devType;
        doc->head = cid;
        doc->SetNodeNumber(node);
        frames.push_back(std::make_unique<StandInFrame>(*bar, log, name));
        source->docs.push_back(doc);
        bar->SetNodeEntry(family, node, doc.get(), frames.back().get());
        bar->Family(family).Nodes += 1;
        return doc;
    }
    // The scenes of the documents, in order, as the download list.
    void Collect(const std::vector<std::shared_ptr<SegmentCamera>>& docs)
    {
        CSarnBar::CameraDocList list;
        for (const auto& doc : docs)
            list.push_back(doc.get());
        bar->CollectSceneParam(list, bar->Downloads().SaveList(), 1, 32);
    }
    // What the camera's event handler posts for its save: progress or end.
    void CameraPosts(SegmentCamera& doc, int32_t step, uint64_t wp = 0)
    {
        bar->SaveQueue().PostMultiDloadMsg(&doc, step, wp == 0 ? static_cast<uint64_t>(doc.GetNodeNumber()) : wp, 0);
    }
    // Lets the bar's window deliver until nothing is left.
    void Settle()
    {
        while (Dispatch() != 0) {
        }
    }
    // The lines of the log that end with the text, in order.
    std::vector<std::string> LinesEndingWith(const std::string& text) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log) {
            if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0)
                lines.push_back(line);
        }
        return lines;
    }

    testing_support::TempDir folder;
    std::vector<std::unique_ptr<StandInFrame>> frames;
};

} // namespace bartest
