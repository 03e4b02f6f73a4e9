#pragma once

// The documents' wave data sets, made over the add-ins once they are ready:
// a document that asks for a set while they are still being tried waits for
// them, where it would otherwise find no reader for its wave file.

#include "docview/DocPorts.h"

#include <functional>
#include <string>
#include <utility>

class AddinsReadyFactory : public WaveDataFactory {
public:
    // `ready`: the add-ins' factory once they are ready (waiting for them),
    // or null when there is none.
    explicit AddinsReadyFactory(std::function<WaveDataFactory*()> ready) : ready_(std::move(ready)) {}
    WaveDataPtr Create() override
    {
        WaveDataFactory* factory = ready_();
        return factory ? factory->Create() : nullptr;
    }
    bool IsReadableWaveFile(const std::string& path) const override
    {
        WaveDataFactory* factory = ready_();
        return factory && factory->IsReadableWaveFile(path);
    }

private:
    std::function<WaveDataFactory*()> ready_;
};
