#include "filedocs/ui/LayoutSnapshotCommand.h"

#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ThumbnailRender.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "foundation/PathHelpers.h"
#include "foundation/SnapshotName.h"
#include "foundation/ui/OpenInExplorer.h"
#include "overlay/BitmapHelpers.h"
#include "overlay/ui/WindowCapture.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QMainWindow>
#include <QPixmap>
#include <QStatusBar>
#include <QWidget>

namespace {

// A graph pane lower than this is not joined to the picture.
constexpr int kMinGraphHeight = 30;
constexpr win::COLORREF kJoinBackground = 0xC0C0C0;

QImage GraphImage(CThumbnailChildFrame& frame)
{
    QWidget* graph = frame.GraphPane();
    if (!frame.Layout().GetWaveTabView() || !frame.IsGraphShown() || !graph || graph->height() < kMinGraphHeight)
        return {};
    return CaptureWindow(graph);
}

} // namespace

void RunLayoutSnapshot(CThumbnailChildFrame& frame)
{
    const auto& source = frame.Services().snapshotOptions;
    const std::optional<LayoutSnapshotOptions> options = source ? source() : std::nullopt;
    if (!options)
        return;
    if (!IsExistingFolder(options->folder)) {
        ui::MessageBox(win::FormatString(win::LoadStringText(IDS_SNAPSHOT_FOLDER_MISSING).c_str(),
                                         options->folder.c_str()),
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return;
    }
    QImage image;
    if (const std::shared_ptr<const Bitmap> picture = frame.Layout().GetBitmap(); picture && !picture->isNull())
        image = PixelsOf(*picture).convertToFormat(QImage::Format_BGR888);
    if (options->includeGraph) {
        const QImage graph = GraphImage(frame);
        if (!graph.isNull())
            image = image.isNull() ? graph : JoinBitmaps(image, graph, 0, kJoinBackground);
    }
    std::string saved;
    const bool done = !image.isNull() && SaveSnapshotToFolder(
                                             [&](const std::string& path) {
                                                 saved = path;
                                                 return SaveBitmapFile(image, path);
                                             },
                                             options->folder, options->format);
    if (!done) {
        ui::MessageBox(IDS_SNAPSHOT_FAILED, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return;
    }
    // The file is named where the user looks after the click, without a box
    // to dismiss; the folder opens too when the options ask for it.
    if (auto* main = qobject_cast<QMainWindow*>(frame.window()))
        main->statusBar()->showMessage(ui::StringText(uitext::Snapshot) + QStringLiteral(": ") +
                                       QString::fromStdString(saved));
    if (options->openFolder && !OpenInExplorer(saved, true))
        ui::MessageBox(win::FormatString(win::LoadStringText(IDS_FOLDER_NOT_OPENED).c_str(),
                                         GetPathFolder(saved).c_str()),
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
}
