#include "camera/bar/CFanPauseTh.h"

CFanPauseTh::CFanPauseTh(int32_t id, int32_t count, uint32_t message, std::shared_ptr<ui::MessageTarget> target,
                         uint32_t intervalMs, std::shared_ptr<CountdownClock> clock, win::Executor& executor)
    : worker_(
          count, intervalMs,
          [id, message, target = std::move(target)](int32_t left) {
              if (target)
                  target->PostMessage(message, static_cast<uintptr_t>(id), left);
          },
          std::move(clock), executor)
{
}

CTimeThread::CTimeThread(uint32_t intervalMs, int32_t count, std::shared_ptr<ui::MessageTarget> target,
                         uint32_t message, std::shared_ptr<CountdownClock> clock, win::Executor& executor)
    : worker_(
          count, intervalMs,
          [message, target = std::move(target)](int32_t left) {
              if (target)
                  target->PostMessage(message, static_cast<uintptr_t>(static_cast<uint32_t>(left)), 0);
          },
          std::move(clock), executor)
{
}
