#include "camera/bar/DownloadRangeChoice.h"

#include "app/AppSettings.h"
#include "app/DerivedSettings.h"

DownloadRangeSettings DownloadRangeSettings::From(const AppSettings& settings)
{
    DownloadRangeSettings out;
    out.keepRange = settings.option.tvrsDownloadRange != 0;
    out.begin = GetDloadRangeBegin(settings);
    out.end = GetDloadRangeEnd(settings);
    out.ignoreBegin = settings.sarn.invalidDloadRangeBeg != 0;
    out.ignoreEnd = settings.sarn.invalidDloadRangeEnd != 0;
    return out;
}

DownloadTimes ChooseDownloadTimes(const DownloadRangeSettings& settings, DownloadTimes recording,
                                  DownloadTimes play)
{
    if (!settings.keepRange)
        return play;
    const auto inside = [&](double t) { return t >= recording.start && t <= recording.end; };
    DownloadTimes out;
    out.start = !settings.ignoreBegin && inside(settings.begin) ? settings.begin : recording.start;
    out.end = !settings.ignoreEnd && inside(settings.end) && settings.end >= out.start ? settings.end : recording.end;
    return out;
}
