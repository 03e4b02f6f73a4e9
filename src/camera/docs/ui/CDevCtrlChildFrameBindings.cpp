// The parameter-change bindings every camera frame shares: which routines
// run when the camera reports a changed parameter, and the routines.

#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CPZ1Doc.h"
#include "docview/ui/MainFramePlaybars.h"

#include <QAbstractButton>
#include <QLabel>

#include <map>
#include <sstream>

void CDevCtrlChildFrame::BuildControlUpdateMap()
{
    ParamChangeTable& map = *controlMap_;
    using Routine = ParamChangeTable::Routine;
    const auto bind = [this](int (CDevCtrlChildFrame::*routine)(CDevCtlDoc&)) -> Routine {
        return [this, routine](CDevCtlDoc& doc) { return (this->*routine)(doc); };
    };
    // A document operation as a handler that leaves the default step to run.
    const auto docCall = [](int (CDevCtlDoc::*operation)()) -> Routine {
        return [operation](CDevCtlDoc& doc) {
            (doc.*operation)();
            return 0;
        };
    };
    const Routine none;
    map.Insert(1069, bind(&CDevCtrlChildFrame::OnSegmentCountChanged), bind(&CDevCtrlChildFrame::UpdSegmentCombos));
    map.Insert({2500, 3500}, bind(&CDevCtrlChildFrame::OnSegmentChanged), bind(&CDevCtrlChildFrame::UpdSegmentCombos));
    map.Insert({2072, 3072}, docCall(&CDevCtlDoc::ApplyImageOrientation), none);
    map.Insert(2033, docCall(&CDevCtlDoc::RefreshShutterInfo), bind(&CDevCtrlChildFrame::UpdShutterCombos));
    map.Insert({2026, 3026, 3002, 2002}, none, bind(&CDevCtrlChildFrame::UpdShutterCombos));
    map.Insert({3012, 3515, 3501}, bind(&CDevCtrlChildFrame::OnPlayRangeChanged),
               bind(&CDevCtrlChildFrame::UpdPlayRangeBar));
    map.Insert(1573, none, bind(&CDevCtrlChildFrame::UpdPlayRangeBar));
    map.Insert(1090, bind(&CDevCtrlChildFrame::OnParam1090Changed), none);
    map.Insert(1673, [this](CDevCtlDoc& doc) { return OnParam167xChanged(doc, doc.GetParam1673Text()); }, none);
    map.Insert(1674, [this](CDevCtlDoc& doc) { return OnParam167xChanged(doc, doc.GetParam1674Text()); }, none);
    map.Insert({2502, 3502}, none, bind(&CDevCtrlChildFrame::UpdFrameRateCombos));
    map.Insert({2503, 3503}, none, bind(&CDevCtrlChildFrame::UpdFrameSizeCombos));
    map.Insert(2054, none, bind(&CDevCtrlChildFrame::UpdRateAndSizeCombos));
    map.Insert({2038, 2005, 2006, 3005, 3006}, none, bind(&CDevCtrlChildFrame::UpdTriggerCombos));
    map.Insert({2020, 3020}, none, bind(&CDevCtrlChildFrame::UpdGainCombos));
    map.Insert({2024, 3024}, none, bind(&CDevCtrlChildFrame::UpdChromaCombos));
    map.Insert({3021, 2021}, none, bind(&CDevCtrlChildFrame::UpdWhiteBalanceCombos));
    map.Insert({1065, 2067, 1097}, none, bind(&CDevCtrlChildFrame::UpdLiveRateCombos));
    map.Insert(1025, none, bind(&CDevCtrlChildFrame::UpdPlayRateDisplay));
    map.Insert(3015,
               [](CDevCtlDoc& doc) {
                   doc.UpdateCurSegInfo();
                   return 0;
               },
               bind(&CDevCtrlChildFrame::UpdSliderRange));
    map.Insert(2034, none, bind(&CDevCtrlChildFrame::UpdStoreParam2034));
}

int CDevCtrlChildFrame::CallParamHandler(int32_t id, CDevCtlDoc& doc)
{
    return controlMap_ ? controlMap_->CallHandler(id, doc) : 0;
}

int CDevCtrlChildFrame::CallParamUpdate(int32_t id, CDevCtlDoc& doc)
{
    return controlMap_ ? controlMap_->CallUpdate(id, doc) : 0;
}

// ---- handlers --------------------------------------------------------------------

int CDevCtrlChildFrame::OnSegmentCountChanged(CDevCtlDoc& doc)
{
    ApplySegmentCount(doc);
    doc.SetSavedSegmentState(1, 1);
    return 0;
}

int CDevCtrlChildFrame::OnSegmentChanged(CDevCtlDoc& doc)
{
    const int32_t current = doc.GetCurrentSegment();
    const int32_t previous = doc.GetSavedSegment();
    doc.SelectSegment(current);
    if (doc.IsReady()) {
        Bar().AskFrameCounterForDualRecording();
        Bar().AskFrameCounterForEstRecording();
    }
    const std::map<int32_t, int32_t> segments{{previous, 1}, {current, 1}};
    doc.OnRecSegmentsChanged(segments, previous, current);
    doc.UpdateCurSegInfo();
    return 0;
}

int CDevCtrlChildFrame::OnPlayRangeChanged(CDevCtlDoc& doc)
{
    if (doc.IsSettingRange() || doc.RefreshRecordedInfo() != 1)
        return -1;
    if (doc.IsMultiBlock())
        doc.RebuildBlockMarks();
    else
        doc.LoadFrameMarkText(doc.GetMarkListText());
    return 1;
}

void CDevCtrlChildFrame::SetRecordingText2091(const std::string& text)
{
    MainFramePlaybars* bars = MainFramePlaybars::Of(this);
    QWidget* bar = bars ? bars->CamCtrlBar() : nullptr;
    if (auto* label = bar ? bar->findChild<QLabel*>(QStringLiteral("2091")) : nullptr)
        label->setText(QString::fromStdString(text));
}

int CDevCtrlChildFrame::OnParam1090Changed(CDevCtlDoc& doc)
{
    // A PZ camera that answers 1673 shows that text instead.
    if (const auto* pz = dynamic_cast<const CPZ1Doc*>(&doc); pz && pz->IsParam1673Present())
        return 0;
    if (doc.IsFrameConnected())
        SetRecordingText2091(doc.GetBusyText());
    return 0;
}

int CDevCtrlChildFrame::OnParam167xChanged(CDevCtlDoc& doc, const std::string& text)
{
    if (!doc.IsFrameConnected())
        return 0;
    std::istringstream words(text);
    std::string first;
    std::string second;
    if (words >> first >> second)
        SetRecordingText2091(first);
    return 0;
}

// ---- update routines -------------------------------------------------------------

int CDevCtrlChildFrame::UpdSegmentCombos(CDevCtlDoc& doc)
{
    const int kind = Bar().AreAllConnectedDocsAdvanced() ? 159 : 29;
    RefreshChoiceCombo(1352, kind, kind, doc.IsReady(), false);
    RefreshChoiceCombo(1361, kind, kind, doc.IsReady(), true);
    return 1;
}

int CDevCtrlChildFrame::UpdShutterCombos(CDevCtlDoc& doc)
{
    const bool view = doc.IsView();
    QAbstractButton* panelBox = CheckBoxOf(1374, false);
    QAbstractButton* barBox = CheckBoxOf(1375, true);
    RefreshChoiceCombo(1356, 6, 7, view && !(panelBox && panelBox->isChecked()), false);
    RefreshChoiceCombo(1365, 6, 7, view && !(barBox && barBox->isChecked()), true);
    EnableSettingControl(1374, view, false);
    EnableSettingControl(1375, view, true);
    return 1;
}

void CDevCtrlChildFrame::UpdateFrameRatePart(CDevCtlDoc& doc)
{
    const bool checkEnable = doc.IsView() && doc.HasCustomFrameSize();
    SetPriorityButtons(CheckBoxOf(1579, false), CheckBoxOf(1580, false));
    RefreshChoiceCombo(1353, 2, 3, IsLiveOnly(doc), false);
    RefreshChoiceCombo(1362, 2, 3, IsLiveOnly(doc), true);
    EnableSettingControl(1397, checkEnable, false);
    EnableSettingControl(1398, checkEnable, true);
}

int CDevCtrlChildFrame::UpdFrameRateCombos(CDevCtlDoc& doc)
{
    UpdateFrameRatePart(doc);
    UpdShutterCombos(doc);
    if (doc.GetFrameCounterMode() == 1)
        if (MainFramePlaybars* bars = MainFramePlaybars::Of(this))
            bars->SetRecordRate(doc.GetRecordRate());
    doc.RefreshShutterInfo();
    return 1;
}

int CDevCtrlChildFrame::UpdFrameSizeCombos(CDevCtlDoc& doc)
{
    RefreshChoiceCombo(1354, 4, 5, IsLiveOnly(doc), false);
    RefreshChoiceCombo(1363, 4, 5, IsLiveOnly(doc), true);
    const bool custom = doc.IsView() && doc.HasCustomFrameSize();
    EnableSettingControl(1399, custom, false);
    EnableSettingControl(1400, custom, true);
    return 1;
}

int CDevCtrlChildFrame::UpdRateAndSizeCombos(CDevCtlDoc& doc)
{
    UpdateFrameRatePart(doc);
    if (doc.GetFrameCounterMode() == 1)
        if (MainFramePlaybars* bars = MainFramePlaybars::Of(this))
            bars->SetRecordRate(doc.GetRecordRate());
    return UpdFrameSizeCombos(doc);
}

int CDevCtrlChildFrame::UpdTriggerCombos(CDevCtlDoc& doc)
{
    const bool view = doc.IsView();
    QAbstractButton* box = CheckBoxOf(1372, false);
    if (!view && doc.IsReady() && noPlayData_ == 0)
        doc.ApplyRecordModeText();
    RefreshChoiceCombo(1355, 15, 16, view && !(box && box->isChecked()), false);
    EnableSettingControl(1372, view, false);
    RefreshChoiceCombo(1364, 15, 16, true, true);
    ShowSettingText(2130, 70, 69);
    EnableSettingControl(1581, view && doc.GetTriggerOptionFlag() != 0, false);
    return 1;
}

int CDevCtrlChildFrame::UpdGainCombos(CDevCtlDoc& doc)
{
    RefreshChoiceCombo(1360, 10, 19, IsSettableNow(doc, noPlayData_), false);
    RefreshChoiceCombo(1369, 10, 19, IsSettableNow(doc, noPlayData_), true);
    return 1;
}

int CDevCtrlChildFrame::UpdChromaCombos(CDevCtlDoc& doc)
{
    RefreshChoiceCombo(1359, 12, 21, IsSettableNow(doc, noPlayData_), false);
    RefreshChoiceCombo(1368, 12, 21, IsSettableNow(doc, noPlayData_), true);
    return 1;
}

int CDevCtrlChildFrame::UpdWhiteBalanceCombos(CDevCtlDoc& doc)
{
    RefreshChoiceCombo(1358, 8, 17, IsSettableNow(doc, noPlayData_), false);
    RefreshChoiceCombo(1367, 8, 17, IsSettableNow(doc, noPlayData_), true);
    return 1;
}

int CDevCtrlChildFrame::UpdLiveRateCombos(CDevCtlDoc&)
{
    int comboEnable = 0;
    int checkEnable = 0;
    UpdateLowLightCheck(CheckBoxOf(1370, false), comboEnable, checkEnable);
    UpdateLowLightCheck(CheckBoxOf(1371, true), comboEnable, checkEnable);
    RefreshChoiceCombo(1357, 24, 24, comboEnable != 0, false);
    EnableSettingControl(1370, checkEnable != 0, false);
    RefreshChoiceCombo(1366, 24, 24, comboEnable != 0, true);
    EnableSettingControl(1371, checkEnable != 0, true);
    return 1;
}

int CDevCtrlChildFrame::UpdPlayRateDisplay(CDevCtlDoc&)
{
    ShowPlayRate();
    return 1;
}

int CDevCtrlChildFrame::UpdSliderRange(CDevCtlDoc& doc)
{
    if (MainFramePlaybars* bars = MainFramePlaybars::Of(this))
        bars->ToolbarSetSliderRange(doc.GetFirstFrame(), doc.GetLastFrame());
    return 1;
}

int CDevCtrlChildFrame::UpdPlayRangeBar(CDevCtlDoc& doc)
{
    MainFramePlaybars* bars = MainFramePlaybars::Of(this);
    if (!bars || doc.IsSettingRange())
        return 1;
    if (doc.IsMultiBlock())
        bars->ToolbarSetBlockList(2, *doc.GetBlockListPtr());
    else
        bars->ToolbarSetFrameMarks(doc.GetFrameMarkText());
    ShowToolbarPlayRange(doc);
    return 1;
}

void CDevCtrlChildFrame::ShowToolbarPlayRange(CDevCtlDoc& doc)
{
    MainFramePlaybars* bars = MainFramePlaybars::Of(this);
    if (!bars)
        return;
    BlockFrame start(0, 0);
    BlockFrame end(0, 0);
    if (doc.IsMultiChipSelection())
        doc.GetParamPlayRange(start, end);
    else
        doc.GetBlockPlayRange(start, end);
    bars->ToolbarSetRange(start, end);
}

int CDevCtrlChildFrame::UpdStoreParam2034(CDevCtlDoc& doc)
{
    const int32_t value = doc.GetParam2034Value();
    if (value >= 0)
        doc.SetStoredParam2034(value);
    return 1;
}
