#pragma once

// The multi-camera bar's window as the camera managers' sinks see it: keeps
// every message posted or sent to it, with what its payload held while it
// was handled, and lets a test wait for the messages a camera's thread
// delivers. It can be closed to stand for a window that is gone.

#include "camera/sdk/CSaveData.h"
#include "camera/sdk/SarnEventInterfaces.h"
#include "platform/app/MessageTarget.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace camtest {

struct PostedMessage {
    uint32_t msg = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    bool sent = false;
    // The text, record or image the message carried (lParam pointed at it).
    std::optional<std::string> text;
    std::optional<camsdk::Event23Record> record;
    std::optional<camsdk::CSaveData> save;
    size_t imageBytes = 0;

    uint16_t Node() const { return static_cast<uint16_t>(wParam >> 16); }
    uint16_t Low() const { return static_cast<uint16_t>(wParam & 0xFFFF); }
};

class PostRecorder : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        return Add(Plain(msg, wParam, lParam));
    }

    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                     std::unique_ptr<ui::MessagePayload> payload) override
    {
        PostedMessage posted = Plain(msg, wParam, lParam);
        if (auto* text = ui::PayloadValue<std::string>(payload.get()))
            posted.text = reinterpret_cast<intptr_t>(text) == lParam ? *text : std::string("<lParam elsewhere>");
        if (auto* record = ui::PayloadValue<camsdk::Event23Record>(payload.get()))
            posted.record = reinterpret_cast<intptr_t>(record) == lParam ? *record : camsdk::Event23Record{};
        using Image = std::shared_ptr<const std::vector<std::byte>>;
        if (auto* image = ui::PayloadValue<Image>(payload.get()); image != nullptr && *image)
            posted.imageBytes = reinterpret_cast<intptr_t>((*image)->data()) == lParam ? (*image)->size() : 0;
        return Add(std::move(posted));
    }

    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        PostedMessage posted = Plain(msg, wParam, lParam);
        posted.sent = true;
        // The controls' wait messages carry their text; the sinks' save
        // progress its record.
        if (msg == 0x8018 || msg == 0x8019 || msg == 0x8022)
            posted.text = *reinterpret_cast<const std::string*>(lParam);
        else
            posted.save = *reinterpret_cast<const camsdk::CSaveData*>(lParam);
        return Add(std::move(posted));
    }

    bool IsAlive() const override
    {
        std::lock_guard lock(lock_);
        return alive_;
    }

    void Close()
    {
        std::lock_guard lock(lock_);
        alive_ = false;
    }

    // The messages so far, once count came (however long a loaded machine
    // takes; messages that never come keep the test here until its time-out
    // fails it).
    std::vector<PostedMessage> WaitFor(size_t count)
    {
        std::unique_lock lock(lock_);
        changed_.wait(lock, [&] { return messages_.size() >= count; });
        return messages_;
    }

    std::vector<PostedMessage> Messages() const
    {
        std::lock_guard lock(lock_);
        return messages_;
    }

    void Clear()
    {
        std::lock_guard lock(lock_);
        messages_.clear();
    }

private:
    static PostedMessage Plain(uint32_t msg, uintptr_t wParam, intptr_t lParam)
    {
        PostedMessage posted;
        posted.msg = msg;
        posted.wParam = wParam;
        posted.lParam = lParam;
        return posted;
    }

    bool Add(PostedMessage posted)
    {
        {
            std::lock_guard lock(lock_);
            if (!alive_)
                return false;
            messages_.push_back(std::move(posted));
        }
        changed_.notify_all();
        return true;
    }

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::vector<PostedMessage> messages_;
    bool alive_ = true;
};

} // namespace camtest
