#pragma once

// The property texts of the camera series: each series adds its own items
// at fixed places of the base list and forms a few base values its own way.
//   Kt       : the AE cycle; the serial number in hexadecimal
//   Bz       : trigger and EST filters, signal polarity, DRES mode, camera
//              time, exposure phase, black balance, time stamp, sync;
//              pixel bit depth and video format from the file
//   Bz5      : the camera head (port, type, number) at the top
//   Bz8      : frame straddling, variable frame rate
//   PZ       : Bz8 with area corner, sensor gain, nanosecond block, trigger
//              and record times, line-noise correction, BZC, priority,
//              recording device; the event list from the second text
//   TP562    : recorded frames, auto exposure; trigger select in percent
//   X9       : without six base lines; MAC address, nanosecond texts
//   DAze     : Bz with high-speed mode, T0 mode, recording priority (L series)
//   L5v      : DAze with the camera head, impact and thermal counters, DRP
//              temperature

#include "recfile/TvrsPropetyBase.h"

class CTvrsPropetyKt : public CTvrsPropetyBase {
public:
    explicit CTvrsPropetyKt(PropertyDocument& document);
    void ReadAllProperties() override;
    void ReadCameraSN() override;
    virtual void ReadAeCycle();

protected:
    PropertyEntry aeCycle_;
};

class CTvrsPropetyBz : public CTvrsPropetyBase {
public:
    CTvrsPropetyBz(PropertyDocument& document, int option);
    void ReadAllProperties() override;
    void ReadPixelBitDepth() override;
    void ReadVideoFormat() override;
    virtual void ReadTriggerFilter();
    virtual void ReadEstFilter();
    virtual void ReadEpoPolarity();
    virtual void ReadDresMode();
    virtual void ReadCameraTime();
    virtual void ReadExposurePhase();
    virtual void ReadBlackBalance();
    virtual void ReadBlackBalanceState();
    virtual void ReadTimeStamp();
    virtual void ReadCameraSync();

protected:
    PropertyEntry triggerFilter_, estFilter_, epoPolarity_, dresMode_, cameraTime_, exposurePhase_, blackBalance_,
        blackBalanceState_, timeStamp_, cameraSync_;
};

// The camera head items shared by the BZ5 and L5v classes.
struct CameraHeadEntries {
    PropertyEntry drpPort, type, number;
};

class CTvrsPropetyBz5 : public CTvrsPropetyBz {
public:
    explicit CTvrsPropetyBz5(PropertyDocument& document);
    void ReadAllProperties() override;
    virtual void ReadHeadDrpPort();
    virtual void ReadHeadType();
    virtual void ReadHeadNo();

protected:
    CameraHeadEntries head_;
};

class CTvrsPropetyBz8 : public CTvrsPropetyBz {
public:
    explicit CTvrsPropetyBz8(PropertyDocument& document);
    void ReadAllProperties() override;
    virtual void ReadFrameStraddling();
    virtual void ReadVariableFrameRate();

protected:
    PropertyEntry frameStraddling_, variableFrameRate_;
};

class CTvrsPropetyPZ : public CTvrsPropetyBz8 {
public:
    explicit CTvrsPropetyPZ(PropertyDocument& document);
    void ReadAllProperties() override;
    void ReadEventAbsTimeList() override;
    virtual void ReadSensorGain();
    virtual void ReadBlockInfoNs();

protected:
    PropertyEntry areaCorner_, sensorGain_, blockInfoNs_, recTimeNs_, triggerTimeListNs_, lineNoise_, bzc_, priority_,
        recordingDevice_;
};

class CTvrsPropetyTP562 : public CTvrsPropetyBase {
public:
    explicit CTvrsPropetyTP562(PropertyDocument& document);
    void ReadAllProperties() override;
    void ReadTriggerSelect() override;
    virtual void ReadAutoExposure();
    virtual void ReadRecFrames();

protected:
    PropertyEntry recFrames_, autoExposure_;
};

class CTvrsPropetyX9 : public CTvrsPropetyBase {
public:
    explicit CTvrsPropetyX9(PropertyDocument& document);
    void ReadAllProperties() override;
    virtual void ReadMacAddress();
    virtual void ReadBlockInfoNs();

protected:
    PropertyEntry macAddress_, blockInfoNs_, recTimeNs_, triggerTimeListNs_;
};

class CTvrsPropetyDAze : public CTvrsPropetyBz {
public:
    CTvrsPropetyDAze(PropertyDocument& document, int option);
    void ReadAllProperties() override;
    virtual void ReadHighSpeedMode();
    virtual void ReadRecordingPriority();

protected:
    PropertyEntry highSpeedMode_, t0Mode_, priority_;
};

class CTvrsPropetyL5v : public CTvrsPropetyDAze {
public:
    explicit CTvrsPropetyL5v(PropertyDocument& document);
    void ReadAllProperties() override;
    virtual void ReadCameraHeadDrpPort();
    virtual void ReadCameraHeadType();
    virtual void ReadCameraHeadNo();

protected:
    CameraHeadEntries head_;
    PropertyEntry impactCount_, thermalDown_, drpTemp_;
};
