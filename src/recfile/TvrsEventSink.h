#pragma once

// The event sink of one part's converter object. The converter raises one
// event, dispatch id 1 with one argument: a frame image the document asked
// for, or a notice that makes it show its current frame again. The sink
// passes it to the file set that advised it, which finds the part by sink.

#include "outside/tvrs/ConverterEvents.h"
#include "platform/com/DispatchObject.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class RecordFileSet;

class CktTVRSEvents : public com::DispatchObject {
public:
    using Image = std::shared_ptr<const std::vector<std::byte>>;

    CktTVRSEvents();

    // Null until the sink has been advised; null again once released. A
    // notice under way on another thread ends before the owner changes, so
    // once SetOwner(nullptr) returns the old owner is never called again
    // (the release must not hold a lock that the notice takes).
    void SetOwner(RecordFileSet* owner);

    // One event as the converter delivers it, with its packed DIB when it
    // carries an image. Events other than dispatch id 1 are not for us.
    void Deliver(const tvrs::ConverterEvent& event);

private:
    void Notify(int64_t value, const Image& image);

    // Held across the call to the owner; recursive, as the owner may ask the
    // converter for the next image, which raises the next notice, from
    // inside a notice.
    std::recursive_mutex mutex_;
    RecordFileSet* owner_ = nullptr;
};
