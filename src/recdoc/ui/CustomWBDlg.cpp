#include "recdoc/ui/CustomWBDlg.h"

#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "recdoc/ImageQualityRules.h"
#include "recdoc/TvrsDoc.h"
#include "recdoc/WhiteBalance.h"
#include "strings/StringIds.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

CCheckRGBEdit::CCheckRGBEdit(QWidget* parent) : QLineEdit(parent) { setMaxLength(8); }

void CCheckRGBEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool copyOrPaste = event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste);
    const bool editing = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                         event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                         event->key() == Qt::Key_Home || event->key() == Qt::Key_End || event->key() == Qt::Key_Tab ||
                         event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                         event->key() == Qt::Key_Escape;
    const bool numberCharacter = text.size() == 1 && (text[0].isDigit() || text[0] == QLatin1Char('.'));
    if (copyOrPaste || editing || numberCharacter || text.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QApplication::beep();
    event->accept();
}

CCustomWBDlg::CCustomWBDlg(CTvrsDoc& document, FramePort frame, QWidget* parent)
    : QDialog(parent), document_(document), frame_(std::move(frame))
{
    setWindowTitle(ui::StringText(uitext::WhiteBalance));
    auto* grid = new QGridLayout(this);
    const char* labels[] = {"R Gain", "G Gain", "B Gain"};
    CCheckRGBEdit** edits[] = {&editR, &editG, &editB};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), i, 0);
        *edits[i] = new CCheckRGBEdit(this);
        (*edits[i])->setPlaceholderText(QStringLiteral("---")); // a gain the converter does not know
        grid->addWidget(*edits[i], i, 1);
    }
    applyButton = new QPushButton(ui::StringText(uitext::Apply), this);
    applyButton->setDefault(true);
    auto* close = new QPushButton(ui::StringText(uitext::Close), this);
    grid->addWidget(applyButton, 0, 2);
    grid->addWidget(close, 2, 2);
    connect(applyButton, &QPushButton::clicked, this, &CCustomWBDlg::OnApply);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The edits first show the gains of the mode in use; the custom gains
    // are kept without changing the files' mode.
    RecordFileSet& files = document_.FileSet();
    wbMode = files.GetWhiteBalance();
    RefreshGainTexts();
    files.SetWhiteBalance(kWbModeCustomValue);
    KeepGains();
    files.SetWhiteBalance(wbMode);
}

void CCustomWBDlg::KeepGains()
{
    RecordFileSet& files = document_.FileSet();
    gainR = files.GetWbRGain();
    gainB = files.GetWbBGain();
    gainYR = files.GetWbYRGain();
    gainYG = files.GetWbYGGain();
    gainYB = files.GetWbYBGain();
}

void CCustomWBDlg::RefreshGainTexts()
{
    const WbGains g = ReadWbGains(document_.FileSet());
    editR->setText(QString::fromStdString(GainText(g.r)));
    editG->setText(QString::fromStdString(GainText(g.g)));
    editB->setText(QString::fromStdString(GainText(g.b)));
}

void CCustomWBDlg::SelectWhiteBalanceMode(int16_t mode)
{
    document_.FileSet().SetWhiteBalance(mode);
    KeepGains();
}

void CCustomWBDlg::EnableApply(bool enable) { applyButton->setEnabled(enable); }

void CCustomWBDlg::SetGainsEditable(bool editable)
{
    for (CCheckRGBEdit* edit : {editR, editG, editB})
        edit->setReadOnly(!editable);
    editG->setEnabled(document_.FileSet().GetConvertType() != kTwoGainConvertType);
}

void CCustomWBDlg::OnApply()
{
    if (document_.IsPlaying()) {
        ui::MessageBox(IDS_WB_DURING_PLAY, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return;
    }
    if (frame_.selectorShowsAuto && frame_.selectorShowsAuto()) {
        if (frame_.startAutoSetupChange)
            frame_.startAutoSetupChange();
        return;
    }
    // A gain left unknown is no gain to send.
    const bool unknown = editR->text().isEmpty() || editB->text().isEmpty() ||
                         (editG->isEnabled() && editG->text().isEmpty());
    const double r = ParseGainText(editR->text().toStdString());
    const double g = ParseGainText(editG->text().toStdString());
    const double b = ParseGainText(editB->text().toStdString());
    RecordFileSet& files = document_.FileSet();
    if (unknown || ApplyWbGains(files, files.GetConvertType(), r, g, b) == WbApplyResult::OutOfRange) {
        ui::MessageBox(win::LoadStringText(IDS_WB_GAIN_RANGE), ui::MB_OK | ui::MB_ICONWARNING,
                       win::LoadStringText(IDS_WB_GAIN_RANGE_CAPTION));
        return;
    }
    document_.Redisplay();
    RefreshGainTexts();
}
