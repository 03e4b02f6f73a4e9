#pragma once

// A player's command queue and the set of events its loop waits on.
// Commands are served smallest priority key first and, among equal keys, in
// posting order; the queue's auto-reset event wakes the player. Any thread
// may post.

#include "foundation/SafeCritSec.h"
#include "platform/win/Event.h"
#include "platform/win/Types.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

struct SeekRequest;

// One player command, copied into and out of the queue.
struct CMsgObject {
    CMsgObject() = default;
    CMsgObject(const char* from, int messageId, int argument = 0, std::shared_ptr<SeekRequest> request = nullptr)
        : sender(from), id(messageId), arg(argument), data(std::move(request))
    {
    }
    virtual ~CMsgObject() = default;
    CMsgObject(const CMsgObject&) = default;
    CMsgObject& operator=(const CMsgObject&) = default;

    // For the trace only; may be null.
    const char* sender = nullptr;
    int id = 0;
    int arg = 0;
    // The posting order's number, which the player reports served.
    uint64_t ticket = 0;
    // The position request of a seek; null otherwise. Shared, so a request
    // outlives a requester that went away before the player answered.
    std::shared_ptr<SeekRequest> data;
};

template <class T>
class MessageQueue : public win::Event {
public:
    explicit MessageQueue(const char* name) : win::Event(false), name_(name) {}
    virtual ~MessageQueue()
    {
        std::lock_guard lock(lock_);
        messages_.clear();
    }
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    // Inserts a copy after every message of the same key (`key - 1` when
    // `ahead`), and wakes the waiter when `signal` is set.
    void Post(const T& message, int key, bool signal, bool ahead = false)
    {
        {
            std::lock_guard lock(lock_);
            messages_.emplace(ahead ? key - 1 : key, message);
        }
        if (signal)
            Set();
    }

    // Removes the first message into `out`; false when the queue is empty.
    bool Get(T& out)
    {
        std::lock_guard lock(lock_);
        if (messages_.empty())
            return false;
        auto first = messages_.begin();
        out = std::move(first->second);
        messages_.erase(first);
        return true;
    }

    // The first message whose key is 0, else 1, ... up to 9; none when no
    // message has such a key. The message stays queued.
    virtual std::optional<T> Peek()
    {
        std::lock_guard lock(lock_);
        const auto found = messages_.lower_bound(0);
        if (found == messages_.end() || found->first > 9)
            return std::nullopt;
        return found->second;
    }

    size_t Size()
    {
        std::lock_guard lock(lock_);
        return messages_.size();
    }

    const char* Name() const { return name_; }

private:
    const char* name_;
    SafeCritSec lock_;
    std::multimap<int, T> messages_;
};

class CMessageQueue final : public MessageQueue<CMsgObject> {
public:
    using MessageQueue<CMsgObject>::MessageQueue;
};

// At most 64 events, waited on together.
class CWaitObjects {
public:
    static constexpr size_t kCapacity = 64;
    struct overflow {};

    virtual ~CWaitObjects() = default;

    // Appends an event; throws overflow at the capacity.
    void Add(win::Event* event);
    size_t Count() const { return count_; }
    // WaitForMultipleObjects over the held events; WAIT_FAILED when it holds
    // none.
    win::DWORD Wait(bool waitAll, win::DWORD timeoutMs);

private:
    std::array<win::Event*, kCapacity> events_{};
    size_t count_ = 0;
};
