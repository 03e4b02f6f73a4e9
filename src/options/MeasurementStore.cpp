#include "options/MeasurementStore.h"

#include "options/AppSettingsStore.h"

namespace {

// The options' whole-number fields with the store's fields that keep them.
template <typename Pair>
void EachNumber(MeasurementOptions& o, _APP_SETTINGS& s, const Pair& pair)
{
    pair(o.selectedOnly, s.SELPOINT_VISIBLE);
    pair(o.plusMarkOnly, s.PLUSMARK_VISIBLE);
    pair(o.drawTracks, s.TRACK_VISIBLE);
    pair(o.pointTypeFixed, s.POINTTYPE);
    pair(o.moveToRelFrame, s.MOVETO_RELFRAME);
    pair(o.showAnnotation, s.ACTUALCONV_TEXT_VISIBLE);
    pair(o.updateImage, s.UPDATEIMAGE);
    pair(o.templateWidth, s.DEFAULT_TEMPLATE_WIDTH);
    pair(o.templateHeight, s.DEFAULT_TEMPLATE_HEIGHT);
    pair(o.templateFixSquare, s.DEFAULT_TEMPLATE_FIXSQUARE);
    pair(o.templateUpdate, s.DEFAULT_TEMPLATEIMAGE_UPDATE);
    pair(o.templateUpdateFrames, s.DEFAULT_TEMPLATEIMAGE_UPDATEFRAME);
    pair(o.searchWidthPercent, s.DEFAULT_SEARCHRECT_WIDTH);
    pair(o.searchHeightPercent, s.DEFAULT_SEARCHRECT_HEIGHT);
    pair(o.searchFixSquare, s.DEFAULT_SEARCHRECT_FIXSQUARE);
    pair(o.thresholdPercent, s.DEFAULT_THRESHOLD);
    pair(o.cancelTrackingEnabled, s.DEFAULT_CANCEL_TRACKING_ENABLED);
    pair(o.drawingVisible, s.DRAWING_VISIBLE);
    pair(o.textVisible, s.ANALYSIS_TEXT_VISIBLE);
    pair(o.selectedVisible, s.SELECTED_VISIBLE);
    pair(o.saveLastFolder, s.Options.ImageMeasurement.LatestSelectedFolderSetAsDefault);
}

} // namespace

MeasurementOptions MeasurementStore::Load() const
{
    MeasurementOptions o;
    EachNumber(o, store_, [](int32_t& option, const int32_t& stored) { option = stored; });
    // The file keeps colours as the numbers COLORREF gives.
    o.pointColor = static_cast<win::COLORREF>(store_.POINTCOLOR);
    o.dataColor = static_cast<win::COLORREF>(store_.DATACOLOR);
    o.unit = store_.STDLEN_UNIT;
    o.csvFolder = store_.Options.ImageMeasurement.DefaultSaveFolder;
    return o;
}

void MeasurementStore::Store(const MeasurementOptions& options)
{
    MeasurementOptions o = options;
    EachNumber(o, store_, [](const int32_t& option, int32_t& stored) { stored = option; });
    store_.POINTCOLOR = static_cast<int32_t>(o.pointColor);
    store_.DATACOLOR = static_cast<int32_t>(o.dataColor);
    store_.STDLEN_UNIT = o.unit;
    store_.Options.ImageMeasurement.DefaultSaveFolder = o.csvFolder;
}
