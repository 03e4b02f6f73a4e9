#include "libs/tone/ToneHandles.h"

#include <mutex>
#include <new>
#include <stdexcept>
#include <unordered_map>

namespace tone {

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<const void*, std::shared_ptr<ToneContext>> handles;
};

Registry& Handles()
{
    static Registry registry;
    return registry;
}

} // namespace

std::shared_ptr<ToneContext> CreateHandle(int width, int height)
{
    std::shared_ptr<ToneContext> handle;
    try {
        handle = std::make_shared<ToneContext>(width, height);
        Registry& r = Handles();
        std::lock_guard lock(r.mutex);
        r.handles.emplace(handle.get(), handle);
    } catch (const std::invalid_argument&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return handle;
}

std::shared_ptr<ToneContext> FindHandle(const void* handle)
{
    Registry& r = Handles();
    std::lock_guard lock(r.mutex);
    const auto it = r.handles.find(handle);
    return it == r.handles.end() ? nullptr : it->second;
}

bool ReleaseHandle(const void* handle)
{
    std::shared_ptr<ToneContext> released;
    Registry& r = Handles();
    std::lock_guard lock(r.mutex);
    const auto it = r.handles.find(handle);
    if (it == r.handles.end())
        return false;
    // The handle itself is destroyed outside the registry's lock.
    released = std::move(it->second);
    r.handles.erase(it);
    return true;
}

} // namespace tone
