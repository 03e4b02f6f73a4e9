#pragma once

// The digital I/O card binding: a driver, one open device, two output bytes
// (port 0: points 20..27, port 1: points 30..37) and an input word (points
// 0..7 and 10..17) that the program never fills. `CVoDuvePacDio` adds the
// ARM and VALID output signals configured in DioSetting.ini.

#include "app/DioDriver.h"

#include <cstdint>
#include <memory>
#include <string>

class CPacDio {
public:
    // Without a driver given, binds the card vendor's library: "Apidio.dll",
    // else "cdio.dll", in the program folder. With neither every operation
    // fails.
    explicit CPacDio(std::unique_ptr<DioDriver> driver = nullptr);
    virtual ~CPacDio();
    CPacDio(const CPacDio&) = delete;
    CPacDio& operator=(const CPacDio&) = delete;

    // Drops any driver, then binds the first library as API-DIO(98/PC), and
    // when that does not load, the second as API-DIO(WDM). Names as
    // win::LoadLibrary takes them (relative ones in the program folder).
    void Init(const std::string& firstLibrary, const std::string& secondLibrary);
    // Bind the loaded library's entry points of one generation; without a
    // library, or with an entry point missing, the library is freed.
    bool BindApiDio98(const std::string& name, long loadError);
    bool BindApiDioWdm(const std::string& name, long loadError);
    // Frees the library and drops the driver.
    void Term();

    bool Open(const std::string& deviceName);
    bool Close();
    // Writes the two output bytes to the card.
    bool WriteOutputs();
    // Reads the ports' present output states back into the two output bytes.
    bool EchoBack();
    // Sets or clears an output point's bit; does not write to the card.
    bool SetPoint(int point, bool on);
    int GetPoint(int point) const;

    bool IsOpen() const { return open_; }
    uint8_t InterfaceKind() const { return interfaceKind_; }
    const uint8_t* OutputBytes() const { return outputs_; }
    // The last trace line.
    const std::string& TraceText() const { return trace_; }

    // Points that name an output bit.
    static bool IsOutputPoint(int point) { return (point >= 20 && point <= 27) || (point >= 30 && point <= 37); }

protected:
    void Trace(const std::string& text);

private:
    // Binds one generation's entry points; the traces name it by number.
    bool BindApi(int generation, const std::string& name, long loadError);

    std::unique_ptr<DioDriver> driver_;
    win::Library library_;
    uint8_t interfaceKind_ = 1;
    bool open_ = false;
    intptr_t handle_ = -1;
    uint8_t outputs_[2] = {0, 0};
    uint16_t inputs_ = 0;
    std::string trace_;
};

class CVoDuvePacDio : public CPacDio {
public:
    using CPacDio::CPacDio;

    // Reads section DIO: DEVNAME, and when that is set the points and their
    // on-levels. False (points and levels unchanged) when DEVNAME is empty.
    bool ReadSettings(const std::string& iniPath);

    // Drives both signals that have a point to their off levels and writes
    // the outputs once; nothing while no device is open.
    bool WriteSignalsOff();

    std::string deviceName;
    int armPoint = -1;
    int validPoint = -1;
    uint8_t armOnLevel = 1;
    uint8_t validOnLevel = 1;
};

// DioSetting.ini in the program folder; empty when that folder is unknown.
std::string GetDioSettingPath(const std::string& exeFolder);
std::string GetDioSettingPath();
