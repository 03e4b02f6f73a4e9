#include "camera/bar/OneShotConversion.h"

#include "camparam/CamIoUserSetting.h"

bool IsMonochromeFormat(int32_t formatCode)
{
    return formatCode == 1 || formatCode == 3;
}

OneShotConversion MakeOneShotConversion(const CZevedUduvParam& job)
{
    OneShotConversion c;
    c.source = job.Text7;
    c.output = job.Text8;
    // The record keeps the left-right reverse last, the top-bottom one before it.
    c.flipHorizontal = job.Value14 != 0;
    c.flipVertical = job.Value13 != 0;
    c.rotation = static_cast<int16_t>(job.Value12);
    if (c.flipHorizontal != c.flipVertical)
        c.rotation = c.rotation == 90 ? 270 : c.rotation == 270 ? 90 : c.rotation;
    c.option = job.Value11;
    if (IsMonochromeFormat(job.Value10)) {
        c.bitDepth = 8;
        c.colourMode = 1;
        c.colourText = "BW";
        c.chromaZero = true;
    }
    return c;
}
