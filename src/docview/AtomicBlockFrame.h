#pragma once

// A frame position that the player thread reads while the user-interface
// thread moves it: one 64-bit word, so a reader never sees the block of one
// position with the frame of another.

#include "docview/BlockFrame.h"

#include <atomic>
#include <cstdint>

class AtomicBlockFrame {
public:
    AtomicBlockFrame() = default;
    AtomicBlockFrame(const AtomicBlockFrame& o) : word_(o.word_.load()) {}
    AtomicBlockFrame& operator=(const BlockFrame& p)
    {
        word_.store(Pack(p));
        return *this;
    }
    BlockFrame load() const { return Unpack(word_.load()); }
    operator BlockFrame() const { return load(); }

private:
    static uint64_t Pack(const BlockFrame& p)
    {
        return (static_cast<uint64_t>(static_cast<uint16_t>(p.block)) << 32) | static_cast<uint32_t>(p.frame);
    }
    static BlockFrame Unpack(uint64_t w)
    {
        return BlockFrame(static_cast<int16_t>(static_cast<uint16_t>(w >> 32)), static_cast<int32_t>(static_cast<uint32_t>(w)));
    }
    std::atomic<uint64_t> word_{0};
};
