#pragma once

// A digital I/O driver that records what the binding asks of it.

#include "app/DioDriver.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct FakeDioLog {
    std::vector<std::string> opened;
    int closes = 0;
    std::vector<std::array<uint8_t, 2>> writes;
};

class FakeDioDriver : public DioDriver {
public:
    // The card's present output states, read back by EchoBack.
    explicit FakeDioDriver(std::shared_ptr<FakeDioLog> log, std::array<uint8_t, 2> card = {0, 0},
                           long openResult = 0)
        : log_(std::move(log)), card_(card), openResult_(openResult)
    {
    }
    uint8_t InterfaceKind() const override { return 1; }
    long Open(const std::string& name, intptr_t& handle) override
    {
        log_->opened.push_back(name);
        handle = 7;
        return openResult_;
    }
    long Close(intptr_t) override
    {
        ++log_->closes;
        return 0;
    }
    long WriteOutputs(intptr_t, const uint8_t bytes[2]) override
    {
        log_->writes.push_back({bytes[0], bytes[1]});
        card_ = {bytes[0], bytes[1]};
        return 0;
    }
    long EchoBack(intptr_t, uint8_t bytes[2]) override
    {
        bytes[0] = card_[0];
        bytes[1] = card_[1];
        return 0;
    }

private:
    std::shared_ptr<FakeDioLog> log_;
    std::array<uint8_t, 2> card_;
    long openResult_;
};
