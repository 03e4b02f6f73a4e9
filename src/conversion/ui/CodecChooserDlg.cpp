#include "conversion/ui/CodecChooserDlg.h"

#include "conversion/CodecChoice.h"
#include "conversion/ConvSaveSettings.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

namespace conversion {
namespace {

QString FourccText(uint32_t fourcc)
{
    QString text;
    for (int i = 0; i < 4; ++i)
        text += QChar::fromLatin1(static_cast<char>((fourcc >> (8 * i)) & 0xFF));
    return text;
}

} // namespace

CodecChooserDlg::CodecChooserDlg(uint32_t fourcc, int32_t quality, int32_t keyFrame, int32_t dataRate,
                                 QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(ui::StringText(uitext::VideoCompression));
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    for (const CodecInfo& info : ChoosableCompressors()) {
        auto* item = new QListWidgetItem(
            QString::fromStdString(info.szDescription) + " [" + FourccText(info.fccHandler) + "]", list_);
        item->setData(Qt::UserRole, static_cast<uint>(info.fccHandler));
        if (info.fccHandler == fourcc)
            list_->setCurrentItem(item);
    }
    if (!list_->currentItem() && list_->count() > 0)
        list_->setCurrentRow(0);
    layout->addWidget(list_);

    auto* form = new QFormLayout;
    quality_ = new QSpinBox(this);
    quality_->setRange(0, 100);
    // The default quality (negative, as a new compressor choice holds it)
    // starts where a conversion's does: a compressor shown at 0 writes
    // pictures nobody can watch.
    quality_->setValue((quality < 0 ? ConvSaveSettings{}.quality : quality) / 100);
    keyFrame_ = new QSpinBox(this);
    keyFrame_->setRange(0, 100000);
    keyFrame_->setValue(keyFrame);
    dataRate_ = new QSpinBox(this);
    dataRate_->setRange(0, 2000000);
    dataRate_->setSuffix(ui::StringText(uitext::KBSec));
    dataRate_->setValue(dataRate / 1000);
    form->addRow(ui::StringText(IDS_VIDEO_EXPORT_COMPRESS_QUALITY), quality_);
    form->addRow(ui::StringText(uitext::KeyFrameEvery), keyFrame_);
    form->addRow(ui::StringText(uitext::DataRate), dataRate_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

uint32_t CodecChooserDlg::Fourcc() const
{
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : kFourccDib;
}

int32_t CodecChooserDlg::Quality() const { return quality_->value() * 100; }
int32_t CodecChooserDlg::KeyFrame() const { return keyFrame_->value(); }
int32_t CodecChooserDlg::DataRate() const { return dataRate_->value() * 1000; }

CompressorChooser ProgramCodecChooser()
{
    return [](void* parent, uint32_t, const std::vector<AviStreamInfo>&, std::vector<AviCompressOptions>& options) {
        if (options.empty())
            return false;
        const AviCompressOptions& first = options.front();
        CodecChooserDlg chooser(first.fccHandler, static_cast<int32_t>(first.dwQuality),
                                static_cast<int32_t>(first.dwKeyFrameEvery),
                                static_cast<int32_t>(first.dwBytesPerSecond), static_cast<QWidget*>(parent));
        if (chooser.exec() != QDialog::Accepted)
            return false;
        for (AviCompressOptions& chosen : options) {
            chosen.fccHandler = chooser.Fourcc();
            chosen.dwQuality = static_cast<uint32_t>(chooser.Quality());
            chosen.dwKeyFrameEvery = static_cast<uint32_t>(chooser.KeyFrame());
            chosen.dwBytesPerSecond = static_cast<uint32_t>(chooser.DataRate());
        }
        return true;
    };
}

} // namespace conversion
