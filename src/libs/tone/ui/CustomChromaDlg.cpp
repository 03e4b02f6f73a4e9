#include "libs/tone/ui/CustomChromaDlg.h"

#include "common/Truncate.h"
#include "libs/tone/ui/CustomSlider.h"
#include "libs/tone/ui/RangeEdit.h"
#include "libs/tone/ui/SideButtons.h"
#include "libs/tone/ui/ToneIcons.h"
#include "strings/StringIds.h"
#include "libs/tone/ui/TypingLimit.h"
#include "platform/ui/StringText.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace tone {

CCustomChromaDlg::CCustomChromaDlg(double& hue, double& chroma, std::function<void()> committed, QWidget* parent)
    : QDialog(parent), hue_(hue), chroma_(chroma), committed_(std::move(committed)),
      hueSlider_(new CCustomSlider(this)), chromaSlider_(new CCustomSlider(this)), hueEdit_(new CIntEdit(this)),
      chromaEdit_(new CFloatEdit(this))
{
    setWindowTitle(ui::StringText(text::ChromaCaption));
    const QPixmap thumb = ThumbIcon(Qt::white);
    chromaSlider_->sliderMin = 0;
    chromaSlider_->sliderMax = 200;
    chromaSlider_->AddThumb(0, 200, thumb, 0);
    chromaSlider_->AddTick(100);
    hueSlider_->sliderMin = -180;
    hueSlider_->sliderMax = 180;
    hueSlider_->AddThumb(-180, 180, thumb, 0);
    hueSlider_->AddTick(0);
    hueEdit_->SetRange(-180, 180);
    chromaEdit_->SetRange(0.0f, 2.0f);
    for (RangeEditBase* e : {static_cast<RangeEditBase*>(hueEdit_), static_cast<RangeEditBase*>(chromaEdit_)}) {
        TypingLimit::Apply(e, 4, false);
        e->setFixedWidth(56);
    }
    for (CCustomSlider* s : {hueSlider_, chromaSlider_})
        s->setFixedSize(230, 26);

    // Opening shows the values and commits nothing.
    const int hueDegrees = TruncTo<int>(hue_);
    if (hueDegrees >= -180 && hueDegrees <= 180)
        hueEdit_->SetValue(hueDegrees);
    const float chromaShown = static_cast<float>(chroma_);
    if (chromaShown >= 0.0f && chromaShown <= 2.0f)
        chromaEdit_->SetValue(chromaShown);
    hueSlider_->SetThumbPos(0, hueDegrees);
    chromaSlider_->SetThumbPos(0, TruncTo<int>(chroma_ * 100));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(ui::StringText(text::ChromaHue), this), 0, 0);
    grid->addWidget(hueEdit_, 0, 1, Qt::AlignRight);
    grid->addWidget(hueSlider_, 1, 0, 1, 2);
    grid->addWidget(new QLabel(ui::StringText(text::ChromaChroma), this), 2, 0);
    grid->addWidget(chromaEdit_, 2, 1, Qt::AlignRight);
    grid->addWidget(chromaSlider_, 3, 0, 1, 2);
    const auto [ok, cancel] = LayOutWithSideButtons(this, grid);
    ok->setFocus();

    connect(chromaEdit_, &QLineEdit::textEdited, this, [this] {
        float v = 0;
        chromaEdit_->GetValue(v);
        chromaSlider_->SetThumbPos(0, static_cast<int>(std::clamp(v, 0.0f, 2.0f) * 100));
    });
    connect(hueEdit_, &QLineEdit::textEdited, this, [this] {
        const int h = HueText();
        hueEdit_->outOfRange = h < -180 || h > 180;
        hueSlider_->SetThumbPos(0, std::clamp(h, -180, 180));
    });
    connect(hueSlider_, &CCustomSlider::thumbMoved, this, [this](int, int position) { hueEdit_->SetValue(position); });
    connect(chromaSlider_, &CCustomSlider::thumbMoved, this,
            [this](int, int position) { chromaEdit_->SetValue(static_cast<float>(position) / 100.0f); });
    for (CCustomSlider* s : {hueSlider_, chromaSlider_})
        connect(s, &CCustomSlider::dragEnded, this, [this] {
            hueEdit_->Validate();
            chromaEdit_->Validate();
            float c = 0;
            chromaEdit_->GetValue(c);
            Commit(HueText(), c);
        });
    connect(hueEdit_, &RangeEditBase::focusLeft, this, &CCustomChromaDlg::HueLeft);
    connect(hueEdit_, &RangeEditBase::enterPressed, this, &CCustomChromaDlg::HueLeft);
    connect(chromaEdit_, &RangeEditBase::focusLeft, this, &CCustomChromaDlg::ChromaLeft);
    connect(chromaEdit_, &RangeEditBase::enterPressed, this, &CCustomChromaDlg::ChromaLeft);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CCustomChromaDlg::HueText()
{
    int h = 0;
    hueEdit_->GetValue(h);
    return h;
}

void CCustomChromaDlg::Commit(double hue, double chroma)
{
    hue_ = hue;
    chroma_ = chroma;
    if (committed_)
        committed_();
    notify.Post();
}

void CCustomChromaDlg::HueLeft()
{
    const int h = HueText();
    if (h != hue_)
        Commit(h, chroma_);
}

void CCustomChromaDlg::ChromaLeft()
{
    float v = 0;
    chromaEdit_->GetValue(v);
    if (static_cast<double>(v) != chroma_)
        Commit(std::trunc(hue_), v);
}

void CCustomChromaDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tone
