#include "platform/app/UiThread.h"

#include <atomic>
#include <thread>

namespace ui {

namespace {
std::atomic<std::thread::id> uiThread{};
}

void SetUserInterfaceThread()
{
    uiThread = std::this_thread::get_id();
}

void ClearUserInterfaceThread()
{
    uiThread = std::thread::id{};
}

bool OffUserInterfaceThread()
{
    const std::thread::id recorded = uiThread.load();
    return recorded != std::thread::id{} && recorded != std::this_thread::get_id();
}

} // namespace ui
