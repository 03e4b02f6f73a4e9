#include "docview/ui/PreViewBar.h"
#include "docview/FrameCommandIds.h"

#include "controls/ui/ColorStatic.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/PlaybarButtons.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QPainter>
#include <QPushButton>

namespace {

constexpr win::COLORREF kGreen = 0x00FF00;
constexpr int kLabelId = 1280;
// The conversion button sends kCmdFormatConversion (FrameCommandIds.h).
constexpr int kConvertId = static_cast<int>(kCmdFormatConversion);
constexpr int kCloseId = 32912;

} // namespace

CPreViewBar::CPreViewBar(QWidget* parent) : QWidget(parent)
{
}

int CPreViewBar::Create()
{
    SetBarControlId(this, 113);
    label_ = new CColorStatic(this);
    SetBarControlId(label_, kLabelId);
    label_->setText(ui::StringText(uitext::Preview));
    label_->setGeometry(DialogUnitRect(8, 4, 69, 13));
    label_->SetFont(16, 700, 0);
    label_->SetBackColor(kGreen);
    label_->SetTextColor(0);
    const struct {
        int id;
        uint32_t text;
        QRect place;
    } buttons[] = {{kConvertId, uitext::FormatConversion, DialogUnitRect(84, 1, 66, 19)},
                   {kCloseId, uitext::Close, DialogUnitRect(157, 1, 66, 19)}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(ui::StringText(b.text), this);
        SetBarControlId(button, b.id);
        button->setGeometry(b.place);
        SetBarTips(button, b.id);
    }
    return 0;
}

void CPreViewBar::BindCommands(ui::CommandRouter& router)
{
    if (bound_)
        return;
    bound_ = true;
    for (int id : {kConvertId, kCloseId})
        if (auto* button = BarControlAs<QPushButton>(this, id))
            router.BindButton(button, static_cast<uint32_t>(id));
}

QSize CPreViewBar::sizeHint() const
{
    return DialogUnitRect(0, 0, 330, 22).size();
}

void CPreViewBar::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(0, 255, 0));
}
