#include "docview/ui/GraphCtrlBar.h"

#include "docview/GraphCommandIds.h"
#include "platform/ui/CommandRouter.h"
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

struct SubMenu {
    const char* title;
    std::initializer_list<uint32_t> ids;
};

// The bar's own texts, for commands no menu of the window has named yet.
QString ItemText(uint32_t id)
{
    switch (id) {
    case kCmdGraphProperties: return QStringLiteral("&Properties...");
    case kCmdGraphShow: return QStringLiteral("Show or hide the graph");
    case kCmdGraphListAll: return QStringLiteral("Save List As... (&ALL)");
    case kCmdGraphListRange: return QStringLiteral("Save List As... (&Range)");
    case kCmdGraphPrint: return QStringLiteral("&Print Graph...");
    case kCmdGraphRecalculateTimes: return QStringLiteral("Calculate &Time");
    case kCmdGraphTimeInNanoseconds: return QStringLiteral("Time &nsec");
    case kCmdGraphDisplaySettings: return QStringLiteral("&Display Settings...");
    case kCmdGraphCursorLine: return QStringLiteral("&Vertical Line Cursor");
    case kCmdGraphCursorCross: return QStringLiteral("Data &Cross Cursor");
    case kCmdGraphCursorSquare: return QStringLiteral("Data &Square Cursor");
    case kCmdGraphLegendOn: return QStringLiteral("O&N");
    case kCmdGraphLegendOff: return QStringLiteral("O&FF");
    case kCmdGraphMoveCurrentFrame: return QStringLiteral("&Move current frame");
    case kCmdGraphRectangleZoom: return QStringLiteral("&Rectangular zoom");
    case kCmdGraphBandZoom: return QStringLiteral("&Band zoom");
    case kCmdGraphZoomToPlayRange: return QStringLiteral("&Zoom in on Playback Range");
    case kCmdGraphResetZoom: return QStringLiteral("Reset Zoom");
    case kCmdGraphTickMaster: return QStringLiteral("Set this Graph as Tick Master");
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

QToolButton* DropDown(const QString& text, QMenu* menu, ui::CommandRouter& router, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true); // flat until the mouse is over it
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMenu(menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &router] { router.UpdateMenu(menu); });
    return button;
}

} // namespace

CGraphCtrlBar::CGraphCtrlBar(ui::CommandRouter& router, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("432"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);

    auto* graph = new QMenu(this);
    // The list exports, the print, "Calculate Time" and "Time nsec" stay on
    // the bar: no other menu of the window offers them, and each acts.
    AddItems(*graph, router,
             {kCmdGraphProperties, kSeparator, kCmdGraphShow, kSeparator, kCmdGraphListAll, kCmdGraphListRange,
              kCmdGraphPrint});
    row->addWidget(DropDown(Text(wave::IDS_TAB_GRAPH), graph, router, this));

    auto* view = new QMenu(this);
    AddItems(*view, router, {kCmdGraphDisplaySettings});
    QMenu* cursor = view->addMenu(Text(kCursorStyleText));
    AddItems(*cursor, router, {kCmdGraphCursorLine, kCmdGraphCursorCross, kCmdGraphCursorSquare});
    QMenu* legend = view->addMenu(Text(kLegendText));
    AddItems(*legend, router, {kCmdGraphLegendOn, kCmdGraphLegendOff});
    for (QMenu* sub : {cursor, legend})
        QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, &router] { router.UpdateMenu(sub); });
    AddItems(*view, router, {kCmdGraphRecalculateTimes, kCmdGraphTimeInNanoseconds});
    row->addWidget(DropDown(Text(IDS_LABEL_VIEW), view, router, this));

    auto* tool = new QMenu(this);
    AddItems(*tool, router,
             {kCmdGraphMoveCurrentFrame, kCmdGraphRectangleZoom, kCmdGraphBandZoom, kSeparator,
              kCmdGraphZoomToPlayRange, kCmdGraphResetZoom, kSeparator, kCmdGraphTickMaster});
    row->addWidget(DropDown(Text(docview::IDS_GRAPH_BAR_TOOL), tool, router, this));
}
