#include "libs/tone/ui/CustomWBDlg.h"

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

namespace tone {

CCustomWBDlg::CCustomWBDlg(double& red, double& green, double& blue, std::function<void()> changed, QWidget* parent)
    : QDialog(parent), changed_(std::move(changed))
{
    setWindowTitle(ui::StringText(text::WbCaption));
    double* targets[3] = {&red, &green, &blue};
    const QColor colours[3] = {QColor(220, 0, 0), QColor(0, 128, 0), QColor(0, 0, 220)};
    const uint32_t labels[3] = {text::WbR, text::WbG, text::WbB};
    auto* grid = new QGridLayout;
    for (int c = 0; c < 3; ++c) {
        Row& row = rows_[c];
        row.target = targets[c];
        row.slider = new CCustomSlider(this);
        row.slider->sliderMin = 0;
        row.slider->sliderMax = 200;
        row.slider->AddThumb(0, 200, ThumbIcon(colours[c]), static_cast<int>(*row.target * 100));
        row.slider->AddTick(100);
        row.slider->setFixedSize(230, 26);
        row.edit = new CFloatEdit(this);
        row.edit->SetRange(0.0f, 2.0f);
        row.edit->setFixedWidth(56);
        TypingLimit::Apply(row.edit, 4, false);
        const float shown = static_cast<float>(*row.target);
        if (shown >= 0.0f && shown <= 2.0f)
            row.edit->SetValue(shown);
        else
            row.edit->outOfRange = true;
        grid->addWidget(new QLabel(ui::StringText(labels[c]), this), 2 * c, 0);
        grid->addWidget(row.edit, 2 * c, 1, Qt::AlignRight);
        grid->addWidget(row.slider, 2 * c + 1, 0, 1, 2);

        connect(row.edit, &QLineEdit::textEdited, this, [this, c] {
            float v = 0;
            rows_[c].edit->GetValue(v);
            rows_[c].slider->SetThumbPos(0, static_cast<int>(std::clamp(v, 0.0f, 2.0f) * 100));
        });
        connect(row.edit, &RangeEditBase::focusLeft, this, [this, c] { EditLeft(c); });
        connect(row.edit, &RangeEditBase::enterPressed, this, [this, c] { EditLeft(c); });
        connect(row.slider, &CCustomSlider::thumbMoved, this, [this, c](int, int position) {
            // Slider positions are hundredths, taken through single precision.
            const float value = static_cast<float>(position) / 100.0f;
            *rows_[c].target = value;
            rows_[c].edit->SetValue(value);
            if (changed_)
                changed_();
        });
        connect(row.slider, &CCustomSlider::dragEnded, this, [this] {
            for (Row& r : rows_)
                r.edit->Validate();
            notify.Post();
        });
    }
    const auto [ok, cancel] = LayOutWithSideButtons(this, grid);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CCustomWBDlg::EditLeft(int colour)
{
    Row& row = rows_[colour];
    float v = 0;
    row.edit->GetValue(v);
    if (static_cast<double>(v) != *row.target) {
        *row.target = v;
        if (changed_)
            changed_();
        notify.Post();
    }
}

void CCustomWBDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter is handled by the edits; neither key closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tone
