#include "common/LocalTimeText.h"

#include "platform/win/Format.h"

#include <ctime>

namespace {

struct Now {
    std::tm local{};
    int ms = 0;
};

Now LocalNow()
{
    Now now;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const std::time_t seconds = ts.tv_sec;
    localtime_r(&seconds, &now.local);
    now.ms = static_cast<int>(ts.tv_nsec / 1000000);
    return now;
}

} // namespace

std::string GetLocalTimeStamp()
{
    const Now n = LocalNow();
    return win::FormatString("%4d%02d%02d%02d%02d%02d", n.local.tm_year + 1900, n.local.tm_mon + 1, n.local.tm_mday,
                             n.local.tm_hour, n.local.tm_min, n.local.tm_sec);
}

std::string LocalTimeText()
{
    const Now n = LocalNow();
    return win::FormatString("%4d/%02d/%02d %02d:%02d:%02d", n.local.tm_year + 1900, n.local.tm_mon + 1,
                             n.local.tm_mday, n.local.tm_hour, n.local.tm_min, n.local.tm_sec);
}

std::string LocalTimeTextMs()
{
    const Now n = LocalNow();
    return win::FormatString("%4d/%02d/%02d %02d:%02d:%02d:%03d", n.local.tm_year + 1900, n.local.tm_mon + 1,
                             n.local.tm_mday, n.local.tm_hour, n.local.tm_min, n.local.tm_sec, n.ms);
}
