#include "platform/app/MessageBox.h"
#include "platform/app/MessageBoxCount.h"

#include "platform/app/UiThread.h"
#include "platform/win/HeldLocks.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

// One presenter for the process: this library is shared by the program and
// every library of ours, so a presenter the host installs answers them all.
std::atomic<MessageBoxPresenter*> currentPresenter{nullptr};
std::atomic<uint64_t> boxesAsked{0};

void CheckMayShow([[maybe_unused]] const std::string& text)
{
#ifndef NDEBUG
    const std::string misuse = MessageBoxMisuse();
    if (!misuse.empty()) {
        std::fprintf(stderr, "message box \"%s\" asked %s\n", text.c_str(), misuse.c_str());
        std::abort();
    }
#endif
}

} // namespace

MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter)
{
    return currentPresenter.exchange(presenter);
}

MessageBoxPresenter* GetMessageBoxPresenter()
{
    return currentPresenter.load();
}

uint64_t MessageBoxesAsked()
{
    return boxesAsked.load();
}

std::string MessageBoxMisuse()
{
    if (OffUserInterfaceThread())
        return "off the user-interface thread";
    if (win::LocksHeldByThisThread() > 0)
        return "while a document lock is held";
    return {};
}

int MessageBox(const std::string& text, uint32_t type, const std::string& caption)
{
    CheckMayShow(text);
    boxesAsked.fetch_add(1);
    MessageBoxRequest request{text, caption, type};
    if (MessageBoxPresenter* presenter = GetMessageBoxPresenter())
        return presenter->Show(request);
    return MessageBoxDefaultAnswer(type);
}

int MessageBox(uint32_t stringId, uint32_t type)
{
    return MessageBox(win::LoadStringText(stringId), type);
}

} // namespace ui
