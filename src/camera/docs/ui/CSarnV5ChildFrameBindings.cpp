// The parameter-change bindings the fifth-generation frames add to the
// base's: bit depth, chips and heads, AE and image trigger, the remote
// source's lock, the segment notice, EST mode, colour type, the play
// position and the rate rule of the 10000-class models.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CSarnV5Doc.h"
#include "docview/CameraMenuCommandIds.h"
#include "platform/win/Format.h"

#include <QComboBox>

#include <cstdlib>

namespace {

constexpr uint32_t kMsgSegmentNotice = 0x8012;
constexpr intptr_t kSegmentNoticeKind = 6;

} // namespace

void CSarnV5ChildFrame::BuildControlUpdateMap()
{
    CDevCtrlChildFrame::BuildControlUpdateMap();
    ParamChangeTable& map = *ControlMap();
    using Routine = ParamChangeTable::Routine;
    const auto bind = [this](int (CSarnV5ChildFrame::*routine)(CDevCtlDoc&)) -> Routine {
        return [this, routine](CDevCtlDoc& doc) { return (this->*routine)(doc); };
    };
    // An operation of the SDK-v5 document, the default step after it.
    const auto v5 = [](void (*action)(CSarnV5Doc&)) -> Routine {
        return [action](CDevCtlDoc& doc) {
            if (auto* d = dynamic_cast<CSarnV5Doc*>(&doc))
                action(*d);
            return 0;
        };
    };
    const Routine none;
    map.Insert({3055, 2055}, none, bind(&CSarnV5ChildFrame::UpdBitDepthCombo));
    map.Insert(1070,
               [this](CDevCtlDoc& doc) {
                   if (auto* d = dynamic_cast<CSarnV5Doc*>(&doc))
                       d->RefreshChipSelection();
                   RefreshCameraEntry();
                   return 0;
               },
               [](CDevCtlDoc& doc) {
                   doc.Views().UpdateAllViews(nullptr, 0);
                   return 1;
               });
    map.Insert(1564, v5([](CSarnV5Doc& d) { d.RefreshPoInfo(); }), none);
    map.Insert(1100,
               [this](CDevCtlDoc& doc) {
                   if (auto* d = dynamic_cast<CSarnV5Doc*>(&doc))
                       d->RefreshCamInfo();
                   Bar().RefreshMultiHeadCameras();
                   return 0;
               },
               none);
    // The area is read where it is shown.
    map.Insert(2062, [](CDevCtlDoc&) { return 1; }, none);
    map.Insert(2052, v5([](CSarnV5Doc& d) { d.RefreshAeSetting(); }), bind(&CSarnV5ChildFrame::UpdAeCombo));
    map.Insert(3052, none, bind(&CSarnV5ChildFrame::UpdAeCombo));
    map.Insert(2063,
               [](CDevCtlDoc& doc) {
                   doc.SetImageTrigger(doc.GetImageTriggerText());
                   return 0;
               },
               bind(&CSarnV5ChildFrame::UpdImageTriggerCombos));
    map.Insert(3063, none, bind(&CSarnV5ChildFrame::UpdImageTriggerCombos));
    map.Insert(1543, bind(&CSarnV5ChildFrame::OnRemoteSourceChanged), none);
    map.Insert(1538, [this](CDevCtlDoc& doc) { return PostSegmentNotice(doc, kMsgSegmentNotice); }, none);
    map.Insert(1088, v5([](CSarnV5Doc& d) { d.KeepParam1088Text(d.GetCamParam1088Text()); }), none);
    map.Insert(2036,
               [](CDevCtlDoc& doc) {
                   doc.RememberCurrentEstMode();
                   return 0;
               },
               bind(&CSarnV5ChildFrame::UpdRecordRateDisplay));
    map.Insert(3036, none, bind(&CSarnV5ChildFrame::UpdRecordRateDisplay));
    map.Insert({2053, 3053}, none, bind(&CSarnV5ChildFrame::UpdCombo1569));
    map.Insert({2061, 3061}, none, bind(&CSarnV5ChildFrame::UpdColorTypeCombo));
    map.Insert(3001, none, bind(&CSarnV5ChildFrame::UpdPlayPosition));
    map.Insert(2121, none, bind(&CSarnV5ChildFrame::UpdAfterRateRule));
}

// ---- handlers ---------------------------------------------------------------------

int CSarnV5ChildFrame::OnRemoteSourceChanged(CDevCtlDoc& doc)
{
    RefreshStateIcon(doc);
    return 0;
}

void CSarnV5ChildFrame::RefreshStateIcon(CDevCtlDoc& doc)
{
    const int32_t index = Bar().GetDocStateImageIndex(doc.GetStateImage(), doc);
    if (index != doc.GetStateImage()) {
        doc.SetStateImage(index);
        MainFrame().UpdateLockTitle(true);
    }
}

CDevCtlDoc* CSarnV5ChildFrame::SetDocumentStateIcon()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (doc)
        doc->SetStateImage(Bar().GetDocStateImageIndex(doc->GetStateImage(), *doc));
    return doc;
}

int CSarnV5ChildFrame::PostSegmentNotice(CDevCtlDoc& doc, uint32_t msg)
{
    const auto segment = static_cast<uintptr_t>(static_cast<uint16_t>(doc.GetCurrentSegment()));
    const auto node = static_cast<uintptr_t>(static_cast<uint16_t>(doc.GetNodeNumber()));
    Bar().PostBarMessage(msg, segment << 16 | node, kSegmentNoticeKind);
    return 0;
}

void CSarnV5ChildFrame::RefreshCameraEntry()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    const BusyCursorLevel busy(MainFrame());
    const bool live = doc->Host().LiveEnabled();
    auto* v5 = dynamic_cast<CSarnV5Doc*>(doc);
    if (v5 && v5->IsMultiChip())
        Bar().RefreshCameraCell(*doc, !live);
    else if (!live)
        doc->ResizeLiveBitmap();
}

// ---- update routines ----------------------------------------------------------------

int CSarnV5ChildFrame::UpdBitDepthCombo(CDevCtlDoc& doc)
{
    RefreshChoiceCombo(1570, 59, 60, IsLiveOnly(doc), false);
    return 1;
}

int CSarnV5ChildFrame::UpdCombo1569(CDevCtlDoc& doc)
{
    RefreshChoiceCombo(1569, 61, 62, IsLiveOnly(doc), false);
    return 1;
}

int CSarnV5ChildFrame::UpdColorTypeCombo(CDevCtlDoc& doc)
{
    const bool enable = (doc.IsReady() && !doc.IsPlayDataUnavailable()) || IsLiveOnly(doc);
    RefreshChoiceCombo(1571, 106, 107, enable, false);
    return 1;
}

int CSarnV5ChildFrame::UpdAeCombo(CDevCtlDoc& doc)
{
    RefreshChoiceCombo(1780, 65, 66, IsLiveOnly(doc), false);
    return UpdImageTriggerCombos(doc);
}

int CSarnV5ChildFrame::UpdImageTriggerCombos(CDevCtlDoc& doc)
{
    RefreshChoiceCombo(1927, 130, 131, IsLiveOnly(doc), false);
    RefreshChoiceCombo(1567, 63, 64, IsLiveOnly(doc), false);
    ShowSettingText(2348, 130, 131);
    return 1;
}

int CSarnV5ChildFrame::UpdRecordRateDisplay(CDevCtlDoc&)
{
    SyncMainFrameBar();
    return 1;
}

int CSarnV5ChildFrame::UpdPlayPosition(CDevCtlDoc& doc)
{
    const BlockFrame position = doc.GetCurFrame();
    // With live images the position is shown only through a full-resolution
    // transfer, and not while the document plays.
    if (doc.Host().LiveEnabled() && (doc.GetFullResRequest() == 0 || doc.IsPlaying()))
        return 1;
    doc.ApplyLivePosition(position);
    doc.SetLastShownPosition(win::FormatString("%d,%ld", static_cast<int>(position.block),
                                               static_cast<long>(position.frame)));
    return 1;
}

int CSarnV5ChildFrame::UpdAfterRateRule(CDevCtlDoc& doc)
{
    if (doc.IsTableModelOver9999() && doc.GetRecFrameRateStr() == "1000") {
        UpdFrameSizeCombos(doc);
        UpdShutterCombos(doc);
    }
    return 1;
}

int CSarnV5ChildFrame::UpdSensorGainCombo(CDevCtlDoc& doc)
{
    const std::string text = doc.GetSensorGainText();
    if (doc.IsView())
        if (auto* combo = qobject_cast<QComboBox*>(GetParamBarControl(kCtlSensorGain)))
            combo->setCurrentIndex(static_cast<int>(std::strtol(text.c_str(), nullptr, 10)));
    return 1;
}
