#pragma once

// Where a tone dialog reports its changes: a message posted (never sent) to
// the caller's window, so the caller converts and redraws after the
// dialog's handler has returned.

#include "platform/app/MessageTarget.h"

#include <cstdint>
#include <memory>

namespace tone {

struct Notifier {
    std::shared_ptr<ui::MessageTarget> window;
    uint32_t message = 0;

    void Post(intptr_t lParam = 0) const
    {
        if (window && message != 0)
            window->PostMessage(message, 0, lParam);
    }
};

} // namespace tone
