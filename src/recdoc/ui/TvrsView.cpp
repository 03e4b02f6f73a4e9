#include "recdoc/ui/TvrsView.h"

#include "platform/app/MessageBox.h"
#include "recdoc/TvrsDoc.h"
#include "strings/StringIds.h"

#include <QApplication>
#include <QMouseEvent>

CTvrsView::CTvrsView(CTvrsDoc* doc, BNLightViewFrame* frame, QWidget* parent)
    : CBNLightView(doc, frame, {}, parent), doc_(doc)
{
}

CutRect CTvrsView::GetCutoutWindowRect() const
{
    if (!doc_)
        return {};
    const CutoutSettings s = doc_->GetCutoutSettings();
    if (!s.cutoutOn)
        return {};
    const CutPoint at = doc_->GetCutoutOffset();
    return {at.x, at.y, at.x + s.zoomPercent * GetOutputWidth(s) / 100, at.y + s.zoomPercent * GetOutputHeight(s) / 100};
}

bool CTvrsView::CanPick() const
{
    return doc_ && doc_->FilesOpen() && !doc_->FileSet().Files().empty();
}

void CTvrsView::RefusePick()
{
    QApplication::beep();
    ui::MessageBox(IDS_WB_DURING_PLAY, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

void CTvrsView::mousePressEvent(QMouseEvent* event)
{
    if (!CanPick())
        return;
    if (event->button() == Qt::LeftButton && doc_->WbSetupMode() == 1) {
        pickRefused = 1;
        if (doc_->IsPlaying()) {
            RefusePick();
            return;
        }
        toolMode = ToolRegion;
        // The drag stays on the cut-out window's image.
        const CutRect window = GetCutoutWindowRect();
        if (window.x1 > window.x0 && window.y1 > window.y0) {
            const win::POINT tl = Control().ImageToClient({window.x0, window.y0}, true);
            const win::POINT br = Control().ImageToClient({window.x1, window.y1}, true);
            clampRect = {tl.x, tl.y, br.x, br.y};
        } else {
            clampRect = {};
        }
        pickRefused = 0;
    }
    CBNLightView::mousePressEvent(event);
}

void CTvrsView::mouseReleaseEvent(QMouseEvent* event)
{
    CBNLightView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !CanPick() || doc_->WbSetupMode() != 1)
        return;
    if (doc_->IsPlaying()) {
        toolMode = ToolRegion;
        RefusePick();
        return;
    }
    if (pickRefused == 1) {
        toolMode = ToolRegion;
        pickRefused = 0;
        return;
    }
    int32_t shownWidth = 0;
    int32_t shownHeight = 0;
    if (!doc_->GetImageSize(shownWidth, shownHeight) || shownWidth <= 0 || shownHeight <= 0)
        return;
    const win::POINT start = Control().ClientToImage({selection.left, selection.top}, true);
    const win::POINT end = Control().ClientToImage({selection.right, selection.bottom}, true);
    const CutoutSettings s = doc_->GetCutoutSettings();
    WbPick pick;
    pick.start = {start.x, start.y};
    pick.end = {end.x, end.y};
    pick.clickSize = clickSize;
    pick.shownWidth = shownWidth;
    pick.shownHeight = shownHeight;
    pick.cutoutOn = s.cutoutOn;
    pick.zoomPercent = s.zoomPercent;
    pick.cutoutOffset = doc_->GetCutoutOffset();
    pick.rotation = s.rotation;
    pick.flipTopBottom = s.flipTopBottom;
    pick.flipLeftRight = s.flipLeftRight;
    const std::optional<WbSampleArea> area = MapWbPickToFile(pick);
    if (area)
        SendWbSampleArea(doc_->FileSet(), *area);
    doc_->Redisplay();
    if (area)
        emit WbSampleAreaSent();
}

void CTvrsView::ArrowWithoutFrames()
{
    if (doc_ && doc_->IsBlockListEmpty())
        viewport()->setCursor(Qt::ArrowCursor);
}

void CTvrsView::mouseMoveEvent(QMouseEvent* event)
{
    CBNLightView::mouseMoveEvent(event);
    ArrowWithoutFrames();
}

void CTvrsView::enterEvent(QEnterEvent* event)
{
    CBNLightView::enterEvent(event);
    ArrowWithoutFrames();
}
