#pragma once

// A wave data set that holds nothing and loads as asked: test doubles
// override only what they watch.

#include "docview/DocPorts.h"

#include <string>

namespace testing_support {

class NullWaveData : public DocWaveData {
public:
    void Attach(CBNLightDoc*) override {}
    void Detach(CBNLightDoc*) override {}
    bool LoadFile(const std::string&, bool, const JobProgress&) override { return true; }
    std::string GetPathName() const override { return {}; }
    std::string GetHeaderText() const override { return {}; }
    void ShiftOffsetTime(double) override {}
    void ResetOffset() override {}
    int GetChannelCount() const override { return 0; }
    bool GetChannelTiming(int, int32_t&, int64_t&, int64_t&) const override { return false; }
    void SetChannelName(int, const std::string&) override {}
};

} // namespace testing_support
