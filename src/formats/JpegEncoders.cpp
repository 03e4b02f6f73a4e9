#include "formats/JpegEncoders.h"

#include "formats/JpegEncoder.h"

#include <new>

JpegEncoders::JpegEncoders() = default;
JpegEncoders::~JpegEncoders() = default;

std::unique_ptr<JpegEncoder> JpegEncoders::Take()
{
    {
        const std::lock_guard lock(mutex_);
        if (!free_.empty()) {
            std::unique_ptr<JpegEncoder> encoder = std::move(free_.back());
            free_.pop_back();
            return encoder;
        }
    }
    try {
        auto encoder = std::make_unique<JpegEncoder>();
        return encoder->isValid() ? std::move(encoder) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void JpegEncoders::GiveBack(std::unique_ptr<JpegEncoder> encoder)
{
    if (!encoder)
        return;
    const std::lock_guard lock(mutex_);
    try {
        free_.push_back(std::move(encoder));
    } catch (const std::bad_alloc&) {
        // Not kept: the next picture makes another.
    }
}
