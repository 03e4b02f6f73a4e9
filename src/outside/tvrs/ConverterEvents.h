#pragma once

// The converter's event source in place of a connection point: a client
// registers a callback and gets a cookie back. Event dispatch id 1 carries
// one argument, nonzero when it delivers a frame image the client asked
// for; the image itself comes with it as a packed DIB. Callbacks run on the
// calling thread after the converter has released its lock, so they may
// call the converter again.
//
// Clients reach this interface from the converter's dispatch object with a
// dynamic_pointer_cast; it is visible across our shared libraries so the
// cast works from the program into the server's library.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tvrs {

struct ConverterEvent {
    int32_t dispid = 1;
    int64_t argument = 0;
    std::shared_ptr<const std::vector<std::byte>> image; // packed DIB, or null
};

class __attribute__((visibility("default"))) ConverterEvents {
public:
    using Callback = std::function<void(const ConverterEvent&)>;

    virtual ~ConverterEvents() = default;
    // A cookie greater than 0.
    virtual uint32_t Advise(Callback callback) = 0;
    // False for a cookie that is not connected.
    virtual bool Unadvise(uint32_t cookie) = 0;
};

} // namespace tvrs
