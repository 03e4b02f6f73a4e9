#include "controls/ui/RangeInputDlg.h"

#include "controls/BusyOperation.h"
#include "controls/CameraDocPort.h"
#include "controls/RangeInputRules.h"
#include "controls/ui/FrameNoEdit.h"
#include "controls/ui/SpinButtons.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int kTemplate = 374;

QString RangeOf(int minimum, int maximum)
{
    return QString::fromStdString(win::FormatString(win::LoadStringText(IDS_RANGE_LONGS).c_str(), static_cast<long>(minimum),
                                                    static_cast<long>(maximum)));
}

std::vector<CameraDocPort*> Keep(std::vector<CameraDocPort*> docs, bool (*keep)(const CameraDocPort&))
{
    std::erase_if(docs, [keep](CameraDocPort* d) { return !d || !keep(*d); });
    return docs;
}

int LargestSegmentCount(const std::vector<CameraDocPort*>& docs)
{
    int largest = 1;
    for (const CameraDocPort* d : docs)
        if (d && d->CountsForSegments())
            largest = std::max(largest, d->GetSegmentCount());
    return largest;
}

} // namespace

CRangeInputDlg::CRangeInputDlg(int id, std::vector<CameraDocPort*> documents, QWidget* parent)
    : CRangeInputDlg(id, 0, 0, std::move(documents), parent)
{
}

CRangeInputDlg::CRangeInputDlg(int id, int minimum, int maximum, std::vector<CameraDocPort*> documents,
                               QWidget* parent)
    : CCameraSetupDlg(kTemplate, win::TRUE, ui::StringText(uitext::PlayEnd), parent), valueEdit(new CFrameNoEdit(this)),
      minValue(minimum), maxValue(maximum), paramId(id), docs(std::move(documents)), spin_(new CSpinButtons(this)),
      range_(new QLabel(QStringLiteral("00000000 TO 0000000"), this))
{
    setWindowTitle(ui::StringText(uitext::RangeSetup));
    auto* entry = new QHBoxLayout;
    entry->addWidget(valueEdit);
    entry->addWidget(spin_);
    GroupLayout()->addLayout(entry);
    GroupLayout()->addWidget(range_);
    SetControlId(1317, valueEdit);
    SetControlId(2141, spin_);
    SetControlId(1014, range_);
    valueEdit->AttachDlgItem(1317, this);
    spin_->SetBuddy(valueEdit);
    connect(spin_, &CSpinButtons::deltaPos, this, &CRangeInputDlg::OnSpin);
}

void CRangeInputDlg::SetRange(int minimum, int maximum, win::BOOL check)
{
    minValue = minimum;
    maxValue = maximum;
    validate = check;
}

void CRangeInputDlg::SetRangeText(const QString& text)
{
    rangeText = text;
    range_->setText(text);
}

win::BOOL CRangeInputDlg::OnInitDialog()
{
    CCameraSetupDlg::OnInitDialog();
    SetRangeText(rangeText);
    if (docs.size() == 1) {
        valueEdit->setText(QString::fromStdString(docs.front()->GetParamText(paramId)));
    } else {
        const auto chosen = std::find_if(docs.begin(), docs.end(), [](CameraDocPort* d) { return d->IsSelected(); });
        if (chosen != docs.end())
            curValue = controls::RangeSpinValue((*chosen)->GetParamText(paramId), 0, 0, INT_MIN, INT_MAX);
        valueEdit->clear();
    }
    AddLockId(1317);
    AddLockId(2141);
    AddLockId(1014);
    return win::TRUE;
}

void CRangeInputDlg::OnSpin(int delta)
{
    const int value = controls::RangeSpinValue(valueEdit->text().toStdString(), curValue, delta, minValue, maxValue);
    valueEdit->setText(QString::number(value));
}

win::BOOL CRangeInputDlg::OnLockedOK()
{
    const std::string text = valueEdit->text().toStdString();
    if (validate && !controls::RangeEntryAccepted(text, minValue, maxValue)) {
        const std::string low = std::to_string(minValue);
        const std::string high = std::to_string(maxValue);
        ui::MessageBox(win::FormatString(win::LoadStringText(IDS_VALUE_OUT_OF_LIMITS).c_str(), low.c_str(), high.c_str()), ui::MB_OK);
        return win::FALSE;
    }
    const std::string entry = controls::TrimmedEntry(text);
    if (!entry.empty())
        for (CameraDocPort* doc : docs)
            doc->ApplyParamText(paramId, entry);
    if ((paramId == 29 || paramId == 159) && relay_) {
        relay_->AskFrameCounterForDualRecording();
        relay_->AskFrameCounterForEstRecording();
    }
    return win::TRUE;
}

CRangeInputDlg2::CRangeInputDlg2(uint32_t titleId, int id, int minimum, int maximum,
                                 std::vector<CameraDocPort*> documents, QWidget* parent)
    : CRangeInputDlg(id, minimum, maximum, std::move(documents), parent)
{
    title = groupLabel = ui::StringText(titleId);
    heading = RangeHeadingText(docs.size());
    rangeText = RangeOf(minimum, maximum);
}

RecSceneDlg::RecSceneDlg(std::vector<CameraDocPort*> documents, QWidget* parent)
    : CRangeInputDlg2(IDS_SETTING_SCENE, 1, 0, 65535, std::move(documents), parent)
{
}

CurSegmentDlg::CurSegmentDlg(int id, std::vector<CameraDocPort*> documents, QWidget* parent)
    : CRangeInputDlg2(IDS_SETTING_SEGMENT, id, 1, 1, std::move(documents), parent)
{
    SetRange(1, LargestSegmentCount(docs), win::TRUE);
    rangeText = RangeOf(minValue, maxValue);
}

int CurSegmentDlg::DoModal()
{
    const int result = exec();
    for (CameraDocPort* doc : docs)
        doc->RefreshSegments();
    return result;
}

DevIdDlg::DevIdDlg(std::vector<CameraDocPort*> documents, QWidget* parent)
    : CRangeInputDlg2(IDS_SETTING_ID, 0, 0, 127, std::move(documents), parent)
{
}

RecAECycleDlg::RecAECycleDlg(std::vector<CameraDocPort*> documents, QWidget* parent)
    : CRangeInputDlg2(IDS_SETTING_AE_CYCLE, 67, 125, 999999,
                      Keep(std::move(documents), [](const CameraDocPort& d) { return d.SupportsAECycle(); }), parent)
{
    unitText = QStringLiteral("msec");
    rangeText = RangeOf(125, 999999) + QStringLiteral("msec");
}

int RecAECycleDlg::DoModal()
{
    return docs.empty() ? -1 : exec();
}

RecEXPPHSDlg::RecEXPPHSDlg(std::vector<CameraDocPort*> documents, QWidget* parent)
    : CRangeInputDlg2(IDS_SETTING_EXPOSURE_PHASE, 93, 0, 359, Keep(std::move(documents), [](const CameraDocPort& d) {
                          const std::string phase = d.GetExposurePhaseText();
                          return !phase.empty() && phase != "---";
                      }),
                      parent)
{
}

int RecEXPPHSDlg::DoModal()
{
    return docs.empty() ? -1 : exec();
}
