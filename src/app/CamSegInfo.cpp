#include "app/CamSegInfo.h"

#include "platform/win/Format.h"

CCamSegInfo::CCamSegInfo(const CamSegDocument* doc, int segmentNumber) : segment(segmentNumber)
{
    if (!doc)
        return;
    blocks = doc->GetBlockList();
    recordRate = doc->GetRecordRate();
    if (doc->IsSegmentedCamera()) {
        frameSizeText = doc->GetPlayFrameSizeStr();
        playValue = doc->PlayDataValue();
        validFlag = doc->IsPlayDataValid() ? 1 : 0;
    } else {
        int32_t width = 0, height = 0;
        doc->GetImageSize(width, height);
        frameSizeText = win::FormatString("%dx%d", width, height);
        playValue = 0;
        validFlag = 1;
    }
}

CCamSegInfo::CCamSegInfo(int segmentNumber, SBILIST blockList, int rate, int play, int valid, int spareValue,
                         std::string sizeText)
    : blocks(std::move(blockList)), recordRate(rate), frameSizeText(std::move(sizeText)), playValue(play),
      validFlag(valid), spare(spareValue), segment(segmentNumber)
{
}
