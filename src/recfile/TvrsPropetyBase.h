#pragma once

// The property text of a recording: every value of the recording
// information computed by its own operation from the converter (through
// the document's file set) and the document, listed in a fixed order. The
// camera-series classes change single values, add items or hide them.
// A converter failure outside the operations that catch their own ends the
// whole read and reaches the caller.

#include "recfile/PropertyDocument.h"
#include "recfile/PropertyItems.h"

#include <cstdint>
#include <string>

class CTvrsConverter;

class CTvrsPropetyBase : public CPropetyBase {
public:
    CTvrsPropetyBase(PropertyDocument& document, int option);

    void ReadAllProperties() override;

    // The block information string (shown), and the same with nanoseconds.
    virtual PropertyEntry GetBlockInfoText();
    virtual PropertyEntry GetBlockInfoTextNs();
    // The rows of the recording table: the frame time table of a recording
    // without blocks, the block time table of one with blocks.
    virtual std::string GetFrameTimeTable();
    virtual std::string GetBlockTimeTable();

    virtual void ReadFrameRate();
    virtual void ReadFrameSize();
    virtual void ReadVersion();
    virtual void ReadId();
    virtual void ReadCid();
    virtual void ReadFrameTime();
    virtual void ReadTriggerSelect();
    virtual void ReadCustomTriggerValue();
    virtual void ReadSceneNo();
    virtual void ReadComment();
    virtual void ReadEventLists();
    virtual void ReadEventAbsTimeList();
    virtual void ReadRecBeginFrame();
    virtual void ReadRecEndFrame();
    virtual void ReadShutterSpeed();
    virtual void ReadCustomShutterNumerator();
    virtual void ReadCustomShutterDenominator();
    virtual void ReadSensorTemp();
    virtual void ReadCameraSN();
    virtual void ReadBlocks();
    virtual void ReadBlockInfo();
    virtual void ReadEstMode();
    virtual void ReadTriggerTimeList();
    virtual void ReadTriggerFrameList();
    virtual void ReadExposureTiming();
    virtual void ReadRecTriggerMode();
    virtual void ReadAoi();
    virtual void ReadAec();
    virtual void ReadPixelBitDepth();
    virtual void ReadVideoFormat();
    virtual void ReadRecordingTable();
    virtual void ReadIIGate();
    virtual void ReadIIExposure();
    virtual void ReadIIExposureInterval();
    virtual void ReadIIExposureCount();
    virtual void ReadIIValue125();
    virtual void ReadIIAutoShutdown();
    virtual void ReadIIValue127();
    virtual void ReadIIWarningLevel();
    virtual void ReadIIProtectLevel();
    virtual void ReadIITimeoutProtect();
    virtual void ReadBinning();
    virtual void ReadType();
    virtual void ReadFileVersion();
    virtual void ReadFileLength();
    virtual void ReadMediaType();
    virtual void ReadTopFrame();
    virtual void ReadBottomFrame();
    virtual void ReadFrames();
    virtual void ReadRecTime();
    virtual void ReadSyncStatus();
    virtual void ReadSensorFilter();
    virtual void ReadRgbMatrix();
    virtual void ReadLuminanceEncoding();
    virtual void ReadImageTrigger();
    virtual int32_t GetRecordRateValue();

    // The frame and time entries of the event lists.
    void MakeEventLists(PropertyEntry& frames, PropertyEntry& times);
    // The same for a converted range: the output frames of its events with
    // the times of their source frames, or the range's block boundaries.
    void MakeRangeEventLists(const SBILIST& blocks, const std::string& outputFrames,
                             const std::string& sourceFrames, PropertyEntry& frames, PropertyEntry& times);
    PropertyEntry MakeBlocksEntry();

protected:
    CTvrsConverter& Converter();
    std::string CameraType(); // D 4
    bool IntensifierOn(); // D 120 == 1
    bool IntensifierAny(); // D 120 != 0
    // Time list entries of the events of a burst list: the offsets of the
    // time stamps of blocks 1.. from block 0's.
    std::string BlockTimeOffsets(const SBILIST& list);
    // The time list of blank-separated frame numbers.
    std::string FrameNumberTimes(const std::string& numbers);
    // The value of the document's information line with the label; this
    // text's own value before the document has lines (while it opens).
    std::string InfoValue(const std::string& label);
    // The block list of the information line "BlockInfo_NS:" (else
    // "BlockInfo:") in the document's list mode and time format, with the
    // document's T=0 offsets applied; false when the line does not parse.
    bool LoadBlockListFromInfo(SBILIST& list);

    PropertyDocument& doc_;
    RecordFileSet& files_;
    int option_;

    PropertyEntry frameRate_, fileFrameRate_, frameSize_, version_, id_, cid_, frameTime_, triggerSelect_,
        customTriggerValue_, sceneNo_, comment_, eventFrameList_, eventTimeList_, eventAbsTimeList_, recBeginFrame_,
        recEndFrame_, shutterSpeed_, customShutterNum_, customShutterDen_, sensorTemp_, cameraSN_, blocks_, blockInfo_,
        estMode_, triggerTimeList_, triggerFrameList_, exposureTiming_, recTriggerMode_, aoi_, aec_, pixelBitDepth_,
        videoFormat_, recordingMode_, recordingHeader_, recordingBody_, iiGate_, iiExposure_, iiExposureInterval_,
        iiExposureCount_, iiValue125_, iiAutoShutdown_, iiValue127_, iiWarningLevel_, iiProtectLevel_,
        iiTimeoutProtect_, binning_, type_, fileVersion_, fileLength_, mediaType_, topFrame_, bottomFrame_, frames_,
        recTime_, syncStatus_, sensorFilter_, rgbMatrix_, luminanceEncoding_, imageTrigger_;

private:
    void BuildItemList();
    // The recording table without rows.
    void DropRows();
};

inline constexpr const char* kRecordingInfoHeading = "; Recording Information -------------------";
