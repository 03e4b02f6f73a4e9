#include "controls/ui/ParamList.h"

#include "platform/ui/CommandRouter.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace {

QWidget* Find(const QWidget* bar, int id)
{
    return bar->findChild<QWidget*>(QString::number(id));
}

template <class W>
W* Make(QWidget* bar, int id)
{
    auto* w = new W(bar);
    w->setObjectName(QString::number(id));
    return w;
}

// Our own pictures of the bars' icon resources: a small tile with the id's
// last digits, so that each icon reads apart.
QIcon ParamIcon(int iconId)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor::fromHsv((iconId * 47) % 360, 90, 220));
    return QIcon(pixmap);
}

constexpr int kCellWidth = 60;
constexpr int kCellHeight = 24;

} // namespace

CParamList::CParamList(QWidget* parent) : QWidget(parent)
{
}

int CParamList::Create(bool altBarLayout)
{
    altLayout_ = altBarLayout;
    setObjectName(QString::number(GetTemplateId()));
    BuildControls();
    SetIcons();
    const auto& shown = altBarLayout ? std::vector<int>(kParamIconPictures.begin(), kParamIconPictures.end())
                                     : std::vector<int>(kParamIconButtons.begin(), kParamIconButtons.end());
    for (int id : shown)
        ShowControl(id, true);
    return 0;
}

void CParamList::BuildControls()
{
    // Strip: one row of combos, icon buttons and pictures.
    int x = 0;
    const auto place = [&x](QWidget* w, int width = kCellWidth) {
        w->setGeometry(x, 2, width, kCellHeight - 4);
        x += width + 2;
    };
    auto* detail = new QPushButton(ui::StringText(uitext::Detail), this);
    detail->setObjectName(QStringLiteral("1090"));
    place(detail);
    for (int id : {1361, 1362, 1363, 1364, 1365, 1366, 1367, 1368, 1369})
        place(Make<QComboBox>(this, id));
    for (int id : {1375, 1371, 1398, 1400})
        place(Make<QToolButton>(this, id), kCellHeight);
    Find(this, 1371)->setEnabled(false);
    static_cast<QToolButton*>(Find(this, 1371))->setToolTip(QStringLiteral("LOWLIGHT"));
    for (int id : {1398, 1400})
        ShowControl(id, false);
    for (auto [id, icon] : {std::pair{1274, 1352}, {1120, 207}, {1065, 191}, {1064, 195}, {1121, 205},
                            {1892, 200}, {1891, 263}}) {
        auto* picture = Make<QLabel>(this, id);
        picture->setPixmap(ParamIcon(icon).pixmap(16, 16));
        place(picture, kCellHeight);
    }
    for (int id : {1892, 1891})
        ShowControl(id, false);
    auto* frame = Make<QFrame>(this, 1883);
    frame->setGeometry(0, 0, x, kCellHeight);
    frame->hide();
}

void CParamList::SetIcons()
{
    for (const ParamBarIcon& icon : BarControls().icons)
        SetButtonIcon(icon.icon, icon.control);
    EnableControls(false);
}

void CParamList::EnableControls(bool enable)
{
    for (int id : BarControls().switchedControls)
        EnableItem(id, enable);
}

void CParamList::EnableItem(int controlId, bool enable)
{
    if (QWidget* control = Find(this, controlId))
        control->setEnabled(enable);
}

void CParamList::ShowControl(int id, bool show)
{
    if (QWidget* control = Find(this, id))
        control->setVisible(show);
}

void CParamList::ShowLowlight(bool show)
{
    for (int id : kParamLowlight)
        ShowControl(id, show);
}

bool CParamList::SetButtonIcon(int iconId, int controlId)
{
    auto* button = qobject_cast<QAbstractButton*>(Find(this, controlId));
    if (!button)
        return false;
    button->setIcon(ParamIcon(iconId));
    return true;
}

void CParamList::ShowModeButtons(bool show)
{
    for (int id : kParamModeButtons)
        ShowControl(id, show);
}

void CParamList::ShowAltRow(bool alt)
{
    for (int id : kParamAltRowShown)
        ShowControl(id, alt);
    for (int id : kParamAltRowHidden)
        ShowControl(id, !alt);
}

void CParamList::ApplyLayoutForKind(int kind)
{
    const std::optional<ParamPanelLayout> layout = ParamPanelLayoutFor(kind);
    if (!layout)
        return;
    ShowModeButtons(layout->showModeButtons);
    ShowAltRow(layout->showAltRow);
}

QSize CParamList::FixedSize() const
{
    const QWidget* frame = Find(this, BarControls().frameControl);
    if (!frame)
        return {};
    QSize size = frame->size();
    if (altLayout_ && BarControls().altFrameControl != BarControls().frameControl)
        if (const QWidget* alt = Find(this, BarControls().altFrameControl))
            size.setHeight(alt->height());
    return size;
}

CParamListCtrl::CParamListCtrl(QWidget* parent) : CParamList(parent)
{
}

int CParamListCtrl::Create(bool altBarLayout)
{
    const int result = CParamList::Create(altBarLayout);
    if (result != 0)
        return result;
    ShowAltRow(false);
    setWindowTitle(ui::StringText(IDS_CONTROL_LIST_CAPTION));
    return result;
}

void CParamListCtrl::BuildControls()
{
    // Panel: two columns of combos, then the buttons and pictures below.
    int row = 0;
    int column = 0;
    const auto place = [&](QWidget* w) {
        w->setGeometry(4 + column * (kCellWidth + 4), 4 + row * kCellHeight, kCellWidth, kCellHeight - 4);
        if (++column == 3) {
            column = 0;
            ++row;
        }
    };
    for (int id : {1352, 1353, 1354, 1355, 1356, 1357, 1358, 1359, 1360, 1780, 1567, 1927, 1569, 1570, 1571})
        place(Make<QComboBox>(this, id));
    const int upperRows = row + 1;
    for (auto [id, text] : {std::pair{1339, uitext::Previous}, {1340, uitext::Next}, {1090, uitext::Detail}}) {
        auto* button = new QPushButton(ui::StringText(text), this);
        button->setObjectName(QString::number(id));
        place(button);
    }
    ShowControl(1090, false);
    for (int id : {1579, 1580})
        place(Make<QRadioButton>(this, id));
    for (int id : {1581, 1372, 1374, 2347, 1370, 1397, 1399, 1799, 2330})
        place(Make<QToolButton>(this, id));
    Find(this, 1370)->setEnabled(false);
    static_cast<QToolButton*>(Find(this, 1370))->setToolTip(QStringLiteral("LOWLIGHT"));
    for (int id : {1397, 1399, 1799, 2330})
        ShowControl(id, false);
    for (int id : {2130, 2348}) {
        auto* field = Make<QLabel>(this, id);
        field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        place(field);
    }
    for (auto [id, icon] : {std::pair{1274, 1352}, {1120, 207}, {1065, 191}, {1064, 195}, {1568, 414}, {1926, 491},
                            {1122, 200}, {1123, 263}, {1573, 414}}) {
        auto* picture = Make<QLabel>(this, id);
        picture->setPixmap(ParamIcon(icon).pixmap(16, 16));
        place(picture);
    }
    for (int id : {1122, 1123, 1573})
        ShowControl(id, false);
    const int width = 4 + 3 * (kCellWidth + 4);
    auto* whole = Make<QFrame>(this, 1884);
    whole->setGeometry(0, 0, width, 4 + (row + 1) * kCellHeight);
    whole->hide();
    auto* upper = Make<QFrame>(this, 1885);
    upper->setGeometry(0, 0, width, 4 + upperRows * kCellHeight);
    upper->hide();
}

void CParamListCtrl::BindCommands(ui::CommandRouter& router, std::initializer_list<uint32_t> commandIds)
{
    for (const uint32_t id : commandIds)
        if (auto* box = qobject_cast<QAbstractButton*>(Find(this, static_cast<int>(id))))
            router.BindButton(box, id);
}
