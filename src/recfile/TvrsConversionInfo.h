#pragma once

// The property text of a converted range: the text of the file's camera
// series with the frame rate, block count, block information and event
// lists of the range instead of the file's. One template over the series
// classes stands for every conversion class (the plain, series and L-series
// twins): it keeps the converting dialog's lists and texts and overrides the
// four range values. Two forms place the file's own rate:
//   kPlainForm  - the plain recording: the conversion rate again as the last
//                 item, the file's rate under the recording heading;
//   kSeriesForm - a camera series: only the file's rate under the heading.

#include "recfile/TvrsPropetySeries.h"

#include <string>
#include <utility>

struct ConversionRange {
    SBILIST blocks;       // the converting dialog's list with each block's range
    SBILIST sourceBlocks; // its source blocks
    std::string eventOutputFrames; // output frame numbers of the events, blank after each
    std::string eventSourceFrames; // their source frame numbers
};

// "%d" of the list's block count, shown.
PropertyEntry ConversionBlocksEntry(const SBILIST& blocks);
// The block summary of the source blocks and a "BlockInfoUS:" line with the
// range's when the source list is valid; else the range's summary.
PropertyEntry ConversionBlockInfoEntry(const SBILIST& blocks, const SBILIST& sourceBlocks);

enum class ConversionInfoForm { kPlainForm, kSeriesForm };

template <class Series, ConversionInfoForm Form = ConversionInfoForm::kSeriesForm>
class CTvrsConversionInfoOf : public Series {
public:
    template <class... SeriesArgs>
    CTvrsConversionInfoOf(PropertyDocument& document, ConversionRange range, SeriesArgs&&... args)
        : Series(document, std::forward<SeriesArgs>(args)...), range_(std::move(range))
    {
        if constexpr (Form == ConversionInfoForm::kPlainForm) {
            this->AddItem("Frame_Rate: ", this->frameRate_);
            this->InsertItemAfter(kRecordingInfoHeading, "Frame_Rate: ", this->fileFrameRate_);
        }
    }

    void ReadAllProperties() override
    {
        Series::ReadAllProperties();
        if constexpr (Form == ConversionInfoForm::kSeriesForm) {
            ReadFrameRate();
            ReadEventLists();
            ReadBlocks();
            ReadBlockInfo();
            this->ReadRecordingTable();
            this->InsertItemAfter(kRecordingInfoHeading, "Frame_Rate: ", this->fileFrameRate_);
        }
    }

    void ReadFrameRate() override
    {
        this->frameRate_.Set(std::to_string(this->doc_.PropertyEffectiveRecordRate()));
        this->fileFrameRate_.Set(std::to_string(this->GetRecordRateValue()));
    }
    void ReadEventLists() override
    {
        this->MakeRangeEventLists(range_.blocks, range_.eventOutputFrames, range_.eventSourceFrames,
                                  this->eventFrameList_, this->eventTimeList_);
    }
    void ReadBlocks() override { this->blocks_ = ConversionBlocksEntry(range_.blocks); }
    void ReadBlockInfo() override { this->blockInfo_ = ConversionBlockInfoEntry(range_.blocks, range_.sourceBlocks); }

private:
    ConversionRange range_;
};

using CTvrsConversionInfo = CTvrsConversionInfoOf<CTvrsPropetyBase, ConversionInfoForm::kPlainForm>;
using CTvrsConversionInfoKt = CTvrsConversionInfoOf<CTvrsPropetyKt>;
using CTvrsConversionInfoBz = CTvrsConversionInfoOf<CTvrsPropetyBz>;
using CTvrsConversionInfoBz5 = CTvrsConversionInfoOf<CTvrsPropetyBz5>;
using CTvrsConversionInfoBz8 = CTvrsConversionInfoOf<CTvrsPropetyBz8>;
using CTvrsConversionInfoPz = CTvrsConversionInfoOf<CTvrsPropetyPZ>;
using CTvrsConversionInfoTP562 = CTvrsConversionInfoOf<CTvrsPropetyTP562>;
using CTvrsConversionInfoX9 = CTvrsConversionInfoOf<CTvrsPropetyX9>;
using CTvrsConversionInfoDAze = CTvrsConversionInfoOf<CTvrsPropetyDAze>;
using CTvrsConversionInfoL5v = CTvrsConversionInfoOf<CTvrsPropetyL5v>;
