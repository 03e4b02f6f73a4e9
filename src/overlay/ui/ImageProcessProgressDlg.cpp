#include "overlay/ui/ImageProcessProgressDlg.h"

#include "foundation/TextFormat.h"
#include "overlay/MeasurementOptions.h"
#include "platform/win/Format.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CImageProcessProgressDlg::CImageProcessProgressDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromStdString(LoadResString(IDS_PROGRAM_NAME)));
    setModal(true);
    text_ = new QLabel(ui::StringText(measure::text::PleaseWait), this);
    text_->setObjectName(QStringLiteral("1025"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("1109"));
    bar_->setTextVisible(false);
    updateImage_ = new QCheckBox(ui::StringText(measure::text::UpdateImageView), this);
    updateImage_->setObjectName(QStringLiteral("1934"));
    interruption_ = new QPushButton(ui::StringText(measure::text::Interruption), this);
    interruption_->setObjectName(QStringLiteral("2"));
    interruption_->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(bar_);
    auto* row = new QHBoxLayout;
    row->addWidget(updateImage_);
    row->addStretch();
    row->addWidget(interruption_);
    layout->addLayout(row);
    setMinimumWidth(420);

    message_ = text_->text().toStdString();
    updateImage_->setChecked(MeasurementSettings().Load().updateImage != 0);
    connect(updateImage_, &QCheckBox::toggled, this, [this](bool on) {
        MeasurementOptions options = MeasurementSettings().Load();
        options.updateImage = on ? 1 : 0;
        MeasurementSettings().Store(options);
        emit updateImageToggled(on);
    });
    connect(interruption_, &QPushButton::clicked, this, &CImageProcessProgressDlg::reject);
}

void CImageProcessProgressDlg::SetRange(int n, bool updateText)
{
    range_ = n;
    bar_->setRange(0, std::max(n, 0));
    if (updateText)
        UpdateText();
}

void CImageProcessProgressDlg::SetPos(int i, bool updateText)
{
    pos_ = i;
    bar_->setValue(std::clamp(i, bar_->minimum(), bar_->maximum()));
    if (updateText)
        UpdateText();
}

void CImageProcessProgressDlg::SetText(const std::string& text, bool updateText)
{
    message_ = text;
    if (updateText)
        UpdateText();
}

void CImageProcessProgressDlg::UpdateText()
{
    text_->setText(QString::fromStdString(
        win::FormatString(LoadResString(measure::IDS_PROGRESS_FRAME).c_str(), message_.c_str(), pos_, range_)));
}

bool CImageProcessProgressDlg::IsUpdateImageChecked() const { return updateImage_->isChecked(); }

void CImageProcessProgressDlg::SetUpdateImageCheck(bool on) { updateImage_->setChecked(on); }

QString CImageProcessProgressDlg::StaticText() const { return text_->text(); }

void CImageProcessProgressDlg::reject()
{
    interruption_->setEnabled(false);
    emit interruptionRequested();
}

void CImageProcessProgressDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CImageProcessProgressDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}
