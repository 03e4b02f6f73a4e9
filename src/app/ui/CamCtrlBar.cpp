#include "app/ui/CamCtrlBar.h"

#include "platform/ui/StringText.h"
#include "platform/win/Types.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <iterator>

#include <QBoxLayout>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr win::UINT kPaneLabels[4] = {IDS_TOP_LEFT, IDS_TOP_RIGHT, IDS_BOTTOM_LEFT, IDS_BOTTOM_RIGHT};

QString Id(int id)
{
    return QString::number(id);
}

QToolButton* ArrowButton(int id, Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent); // owned by the bar
    button->setObjectName(Id(id));
    button->setArrowType(arrow);
    button->setAutoRaise(false);
    return button;
}

} // namespace

CCamCtrl::CCamCtrl(Hooks hooks, QWidget* parent) : QWidget(parent), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("CCamCtrl"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto* grid = new QGridLayout;
    row->addLayout(grid, 1);
    for (int pane = 0; pane < 4; ++pane) {
        const auto p = static_cast<size_t>(pane);
        labels_[p] = new QLabel(ui::StringText(kPaneLabels[p]), this);
        labels_[p]->setObjectName(Id(2539 + (pane == 0 ? 0 : pane == 1 ? 1 : pane == 2 ? 3 : 5)));
        selectors_[p] = new QComboBox(this);
        selectors_[p]->setObjectName(Id(kSelectorIds[pane]));
        selectors_[p]->setMinimumContentsLength(24);
        selectors_[p]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        down_[p] = ArrowButton(kDownIds[pane], Qt::DownArrow, this);
        up_[p] = ArrowButton(kUpIds[pane], Qt::UpArrow, this);
        const int r = pane / 2;
        const int c = (pane % 2) * 4;
        grid->addWidget(labels_[p], r, c);
        grid->addWidget(selectors_[p], r, c + 1);
        grid->addWidget(down_[p], r, c + 2);
        grid->addWidget(up_[p], r, c + 3);
        connect(selectors_[p], &QComboBox::activated, this, [this, pane](int item) {
            if (!filling_ && hooks_.selectorChosen)
                hooks_.selectorChosen(pane, item);
        });
        connect(down_[p], &QAbstractButton::clicked, this, [this, pane] {
            if (hooks_.step)
                hooks_.step(pane, +1);
        });
        connect(up_[p], &QAbstractButton::clicked, this, [this, pane] {
            if (hooks_.step)
                hooks_.step(pane, -1);
        });
    }
    synchronized_ = new QRadioButton(ui::StringText(uitext::SynchronizedPlay), this);
    synchronized_->setObjectName(Id(kSynchronized));
    synchronized_->setChecked(true);
    independent_ = new QRadioButton(ui::StringText(uitext::IndependentPlay), this);
    independent_->setObjectName(Id(kIndependent));
    auto* modes = new QVBoxLayout;
    modes->addWidget(synchronized_);
    modes->addWidget(independent_);
    row->addLayout(modes);
    connect(synchronized_, &QRadioButton::clicked, this, [this] {
        if (hooks_.playModeChosen)
            hooks_.playModeChosen(0);
    });
    connect(independent_, &QRadioButton::clicked, this, [this] {
        if (hooks_.playModeChosen)
            hooks_.playModeChosen(1);
    });

    auto* view = new QGroupBox(ui::StringText(IDS_LABEL_VIEW), this);
    auto* viewRow = new QHBoxLayout(view);
    viewRow->setContentsMargins(4, 0, 4, 0);
    for (const auto& [id, tip] : {std::pair{1046, 1046u}, std::pair{1045, 1045u}, std::pair{32973, 32973u}}) {
        auto* tool = new QToolButton(view); // owned by the group
        tool->setObjectName(Id(id));
        tool->setCheckable(true);
        tool->setEnabled(false);
        const QString text = ui::StringText(tip);
        tool->setText(text.section(QLatin1Char('\n'), -1));
        tool->setToolTip(text.section(QLatin1Char('\n'), -1));
        viewRow->addWidget(tool);
    }
    row->addWidget(view);
    // "Report" has a text of its own; the others take their commands' menu
    // texts.
    for (const auto& [id, text] :
         {std::pair{2483, ui::StringText(tone::text::ImageQuality)}, std::pair{2481, ui::StringText(uitext::ReportButton)},
          std::pair{2473, ui::StringTextWithoutMnemonic(IDS_IMAGE_OVERLAY_MENU)},
          std::pair{2472, ui::StringTextWithoutMnemonic(IDS_MEASUREMENT_MENU)}}) {
        auto* button = new QPushButton(text, this); // owned by the bar
        button->setObjectName(Id(id));
        row->addWidget(button);
        if (std::find(std::begin(kRouterButtonIds), std::end(kRouterButtonIds), id) != std::end(kRouterButtonIds))
            continue;
        connect(button, &QPushButton::clicked, this, [this, id = id] {
            if (hooks_.command)
                hooks_.command(static_cast<uint32_t>(id));
        });
    }
    Button(2472)->hide();
    ShowForPaneCount(0);
}

QComboBox* CCamCtrl::GetPaneSelector(int pane) const
{
    return pane >= 0 && pane < 4 ? selectors_[static_cast<size_t>(pane)] : nullptr;
}

QAbstractButton* CCamCtrl::Button(int id) const
{
    return findChild<QAbstractButton*>(Id(id));
}

void CCamCtrl::ShowForPaneCount(int paneCount)
{
    paneCount_ = paneCount;
    labels_[0]->setText(ui::StringText(paneCount == 4 ? IDS_TOP_LEFT : IDS_LEFT));
    labels_[1]->setText(ui::StringText(paneCount == 4 ? IDS_TOP_RIGHT : IDS_RIGHT));
    for (int pane = 0; pane < 4; ++pane) {
        const auto p = static_cast<size_t>(pane);
        const bool shown = pane == 0 ? paneCount > 0 : pane == 1 ? paneCount > 1 : paneCount > 2;
        selectors_[p]->setVisible(shown);
        down_[p]->setVisible(shown);
        up_[p]->setVisible(shown);
        labels_[p]->setVisible(shown && paneCount > 1);
    }
    synchronized_->setVisible(paneCount == 2);
    independent_->setVisible(paneCount == 2);
}

void CCamCtrl::SetPlayMode(int mode)
{
    playMode_ = mode;
    (mode == 1 ? independent_ : synchronized_)->setChecked(true);
}

void CCamCtrl::FillSelectors(int panes, const std::vector<Item>& items, const std::array<int, 4>& selected)
{
    filling_ = true;
    for (int pane = 0; pane < 4; ++pane) {
        QComboBox* box = selectors_[static_cast<size_t>(pane)];
        const QSignalBlocker block(box);
        box->clear();
        if (pane >= panes)
            continue;
        for (const Item& item : items) {
            box->addItem(QString::fromStdString(item.text));
            const win::COLORREF c = item.background;
            box->setItemData(box->count() - 1, QColor(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)),
                             Qt::BackgroundRole);
            box->setItemData(box->count() - 1, QColor(Qt::black), Qt::ForegroundRole);
        }
        box->addItem(ui::StringText(IDS_OPEN_FILES));
        box->addItem(ui::StringText(IDS_ADD_TEST));
        box->setCurrentIndex(selected[static_cast<size_t>(pane)]);
    }
    filling_ = false;
}

void CCamCtrl::ClearSelectors()
{
    for (QComboBox* box : selectors_) {
        const QSignalBlocker block(box);
        box->clear();
    }
}
