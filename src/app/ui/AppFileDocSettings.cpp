#include "app/ui/AppFileDocSettings.h"

#include "app/AppSettings.h"

int AppFileDocSettings::GetSoftMjpegDecoding() const { return settings_.program.softMjDe; }

int AppFileDocSettings::GetDefaultConversionType() const { return settings_.conversion.defConvType; }
