#include "app/ui/AppDocSettings.h"

#include "app/AppSettings.h"

std::string AppDocSettings::GetPlayRateText() const
{
    std::lock_guard guard(lock_);
    return settings_.program.playRate;
}

void AppDocSettings::SetPlayRateText(const std::string& text)
{
    std::lock_guard guard(lock_);
    settings_.program.playRate = text;
}

bool AppDocSettings::GetFullScreen() const { return fullScreen_; }

void AppDocSettings::SetFullScreen(bool on) { fullScreen_ = on; }
