#include "recdoc/ImageQualitySnapshot.h"

#include "recfile/RecordFileSet.h"

ImageQualitySnapshot ImageQualitySnapshot::Capture(RecordFileSet& files)
{
    ImageQualitySnapshot s;
    s.gain = files.GetGain();
    s.gamma = files.GetGamma();
    s.enhance = files.GetEnhance();
    s.chroma = files.GetChroma();
    s.knee = files.GetKnee();
    s.chromaGainNum = files.GetChromaGainNum();
    s.chromaGainDenom = files.GetChromaGainDenom();
    s.contrast = files.GetContrast();
    s.brightness = files.GetBrightness();
    s.blackLevel = files.GetInputBlackLevel();
    s.rgbMatrix = files.GetRgbMatrix();
    s.wbMode = files.GetWhiteBalance();
    s.wbR = files.GetWbRGain();
    s.wbB = files.GetWbBGain();
    s.wbYR = files.GetWbYRGain();
    s.wbYG = files.GetWbYGGain();
    s.wbYB = files.GetWbYBGain();
    s.luminanceEncoding = files.GetLuminanceEncoding();
    return s;
}

void ImageQualitySnapshot::Restore(RecordFileSet& files)
{
    files.SetGain(gain);
    files.SetGamma(gamma);
    files.SetEnhance(enhance);
    files.SetChroma(chroma);
    files.SetKnee(knee);
    files.SetChromaGainNum(chromaGainNum);
    files.SetChromaGainDenom(chromaGainDenom);
    files.SetContrast(contrast);
    files.SetBrightness(brightness);
    files.SetInputBlackLevel(blackLevel);
    files.SetRgbMatrix(rgbMatrix);
    files.SetWbRGain(wbR);
    files.SetWbBGain(wbB);
    files.SetWbYRGain(wbYR);
    files.SetWbYGGain(wbYG);
    files.SetWbYBGain(wbYB);
    files.SetWhiteBalance(wbMode);
    if (table)
        files.SetLutTableData(kLutEntryCount, *table);
    if (luminanceEncoding <= 3)
        files.SetLuminanceEncoding(static_cast<int16_t>(luminanceEncoding));
}
