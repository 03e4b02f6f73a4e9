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

// The bar's own texts (string table), for commands no menu of the window
// has named yet.
QString ItemText(uint32_t id)
{
    static const struct {
        uint32_t command;
        uint32_t text;
    } kTexts[] = {
        {kCmdGraphProperties, 65200},
        {kCmdGraphShow, 65201},
        {kCmdGraphListAll, 65202},
        {kCmdGraphListRange, 65203},
        {kCmdGraphPrint, 65204},
        {kCmdGraphRecalculateTimes, 65205},
        {kCmdGraphTimeInNanoseconds, 65206},
        {kCmdGraphDisplaySettings, 65207},
        {kCmdGraphCursorLine, 65208},
        {kCmdGraphCursorCross, 65209},
        {kCmdGraphCursorSquare, 65210},
        {kCmdGraphLegendOn, 65211},
        {kCmdGraphLegendOff, 65212},
        {kCmdGraphMoveCurrentFrame, 65213},
        {kCmdGraphRectangleZoom, 65214},
        {kCmdGraphBandZoom, 65215},
        {kCmdGraphZoomToPlayRange, 65216},
        {kCmdGraphResetZoom, 65217},
        {kCmdGraphTickMaster, 65218},
    };
    for (const auto& t : kTexts)
        if (t.command == id)
            return QString::fromStdString(win::LoadStringText(t.text));
    return {};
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
