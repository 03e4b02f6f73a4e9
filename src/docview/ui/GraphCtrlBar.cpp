#include "docview/ui/GraphCtrlBar.h"

#include "docview/GraphCommandIds.h"
#include "docview/ui/BNLightChildFrame.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/StringText.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include <initializer_list>

namespace {

constexpr uint32_t kSeparator = 0;
// The View menu's submenus (string table).
constexpr uint32_t kCursorStyleText = 5833, kLegendText = 5834;
// The menus of the three buttons.
constexpr uint32_t kGraphMenu = 433, kViewMenu = 435, kToolMenu = 438;

struct SubMenu {
    const char* title;
    std::initializer_list<uint32_t> ids;
};

// The bar's own texts, for commands no menu of the window has named yet.
QString ItemText(uint32_t id)
{
    switch (id) {
    case kCmdGraphProperties: return ui::StringText(uitext::GraphProperties);
    case kCmdGraphShow: return ui::StringText(uitext::GraphShowHide);
    case kCmdGraphListAll: return ui::StringText(uitext::GraphListAll);
    case kCmdGraphListRange: return ui::StringText(uitext::GraphListRange);
    case kCmdGraphPrint: return ui::StringText(uitext::GraphPrint);
    case kCmdGraphRecalculateTimes: return ui::StringText(uitext::GraphCalculateTime);
    case kCmdGraphTimeInNanoseconds: return ui::StringText(uitext::GraphTimeNsec);
    case kCmdGraphDisplaySettings: return ui::StringText(uitext::GraphDisplaySettingsItem);
    case kCmdGraphCursorLine: return ui::StringText(uitext::GraphCursorLine);
    case kCmdGraphCursorCross: return ui::StringText(uitext::GraphCursorCross);
    case kCmdGraphCursorSquare: return ui::StringText(uitext::GraphCursorSquare);
    case kCmdGraphLegendOn: return ui::StringText(uitext::GraphLegendOn);
    case kCmdGraphLegendOff: return ui::StringText(uitext::GraphLegendOff);
    case kCmdGraphMoveCurrentFrame: return ui::StringText(uitext::GraphMoveCurrentFrame);
    case kCmdGraphRectangleZoom: return ui::StringText(uitext::GraphRectangleZoom);
    case kCmdGraphBandZoom: return ui::StringText(uitext::GraphBandZoom);
    case kCmdGraphZoomToPlayRange: return ui::StringText(uitext::GraphZoomToPlayRange);
    case kCmdGraphResetZoom: return ui::StringText(uitext::GraphResetZoom);
    case kCmdGraphTickMaster: return ui::StringText(uitext::GraphTickMaster);
    default: return {};
    }
}

void AddItems(QMenu& menu, ui::CommandRouter& router, std::initializer_list<uint32_t> ids)
{
    for (uint32_t id : ids) {
        if (id == kSeparator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = router.Action(id);
        if (action->text().isEmpty())
            action->setText(ItemText(id));
        menu.addAction(action);
    }
}

QString Text(uint32_t id) { return QString::fromStdString(win::LoadStringText(id)); }

CMyFlatButton* DropDown(const QString& text, uint32_t menuId, QMenu* menu, ui::CommandRouter& router, QWidget* parent)
{
    auto* button = new CMyFlatButton(parent);
    button->setText(text);
    button->SetMenuId(menuId);
    button->setMenu(menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &router] { router.UpdateMenu(menu); });
    return button;
}

} // namespace

CMyFlatButton::CMyFlatButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true); // flat until the mouse is over it
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

CGraphCtrlBar::CGraphCtrlBar(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("432")); }

CBNLightChildFrame* CGraphCtrlBar::GetOwnerFrame() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* frame = dynamic_cast<CBNLightChildFrame*>(w))
            return frame;
    }
    return nullptr;
}

bool CGraphCtrlBar::CreateBar(ui::CommandRouter& router)
{
    if (layout())
        return false;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);

    auto* graph = new QMenu(this);
    // The list exports, the print, "Calculate Time" and "Time nsec" stay on
    // the bar: no other menu of the window offers them, and each acts.
    AddItems(*graph, router,
             {kCmdGraphProperties, kSeparator, kCmdGraphShow, kSeparator, kCmdGraphListAll, kCmdGraphListRange,
              kCmdGraphPrint});
    row->addWidget(DropDown(Text(wave::IDS_TAB_GRAPH), kGraphMenu, graph, router, this));

    auto* view = new QMenu(this);
    AddItems(*view, router, {kCmdGraphDisplaySettings});
    QMenu* cursor = view->addMenu(Text(kCursorStyleText));
    AddItems(*cursor, router, {kCmdGraphCursorLine, kCmdGraphCursorCross, kCmdGraphCursorSquare});
    QMenu* legend = view->addMenu(Text(kLegendText));
    AddItems(*legend, router, {kCmdGraphLegendOn, kCmdGraphLegendOff});
    for (QMenu* sub : {cursor, legend})
        QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, &router] { router.UpdateMenu(sub); });
    AddItems(*view, router, {kCmdGraphRecalculateTimes, kCmdGraphTimeInNanoseconds});
    row->addWidget(DropDown(Text(IDS_LABEL_VIEW), kViewMenu, view, router, this));

    auto* tool = new QMenu(this);
    AddItems(*tool, router,
             {kCmdGraphMoveCurrentFrame, kCmdGraphRectangleZoom, kCmdGraphBandZoom, kSeparator,
              kCmdGraphZoomToPlayRange, kCmdGraphResetZoom, kSeparator, kCmdGraphTickMaster});
    row->addWidget(DropDown(Text(docview::IDS_GRAPH_BAR_TOOL), kToolMenu, tool, router, this));
    return true;
}
