#include "libs/tone/ToneHandles.h"

#include <mutex>
#include <new>
#include <stdexcept>
#include <unordered_map>

namespace tone {

namespace {

struct Registry {
    std::mutex mutex;
    // The last number handed out; 64 bits never run out, so no number is
    // given twice.
    HandleId last = 0;
    std::unordered_map<HandleId, std::shared_ptr<ToneContext>> handles;
};

Registry& Handles()
{
    static Registry registry;
    return registry;
}

} // namespace

NewHandle CreateHandle(int width, int height)
{
    NewHandle made;
    try {
        made.context = std::make_shared<ToneContext>(width, height);
        Registry& r = Handles();
        std::lock_guard lock(r.mutex);
        made.id = ++r.last;
        r.handles.emplace(made.id, made.context);
    } catch (const std::invalid_argument&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
    return made;
}

std::shared_ptr<ToneContext> FindHandle(HandleId handle)
{
    Registry& r = Handles();
    std::lock_guard lock(r.mutex);
    const auto it = r.handles.find(handle);
    return it == r.handles.end() ? nullptr : it->second;
}

bool ReleaseHandle(HandleId handle)
{
    // Declared before the lock: the context is destroyed after the registry
    // is unlocked.
    std::shared_ptr<ToneContext> released;
    Registry& r = Handles();
    std::lock_guard lock(r.mutex);
    const auto it = r.handles.find(handle);
    if (it == r.handles.end())
        return false;
    released = std::move(it->second);
    r.handles.erase(it);
    return true;
}

} // namespace tone
