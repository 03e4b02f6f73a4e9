#include "filedocs/ui/LayoutAnnotationCommand.h"

#include "filedocs/AnnotationSettings.h"
#include "filedocs/LayoutAnnotations.h"
#include "filedocs/LayoutOverlayEdits.h"
#include "filedocs/LayoutTests.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "overlay/AnnotationItem.h"
#include "overlay/ui/AnnotationEditorDialog.h"
#include "platform/app/CommandUpdate.h"

#include <QDialog>

namespace {

AnnotationEditorEnvironment LayoutEnvironment(const CThumbnailDoc& layout)
{
    AnnotationSettingsPort& settings = AnnotationSettings();
    AnnotationEditorEnvironment env;
    env.layoutMode = layout.GetLayoutCount();
    env.showAllMacros = settings.ShowSupportedMacroAll();
    env.saveFolder = settings.GetDefaultSaveFolder();
    const win::RECT cell = layout.GetImageLayout().GetCellRect(0);
    env.pane0Size = win::SIZE{cell.right - cell.left, cell.bottom - cell.top};
    env.defaultDesign = settings.GetDefaultDesign();
    env.storeDefaultDesign = [&settings](const AnnotationItem& design) { settings.SetDefaultDesign(design); };
    if (LayoutTestsPort* tests = LayoutTests()) {
        env.testLines = tests->GetTestLines();
        env.testImageSize = [tests](int index) { return tests->OpenTestImageSize(index); };
    }
    return env;
}

} // namespace

bool EditAnnotation(CThumbnailDoc& layout, const LayoutOverlayTarget& target, QWidget* parent)
{
    bool geometryLocked = false;
    const std::optional<AnnotationItem> existing = AnnotationOf(layout, target, &geometryLocked);
    if (!existing)
        return false;
    CAnnotationEditorDialog dialog(LayoutEnvironment(layout), parent);
    dialog.item = *existing;
    dialog.ItemGiven = true;
    dialog.EditsExistingItem = true;
    dialog.GeometryLocked = geometryLocked;
    dialog.InitialDestination = existing->DistinationPosIndex;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    AnnotationItem edited;
    dialog.GetCurrentItem(edited);
    return ApplyEditedAnnotation(layout, target, edited);
}

void MapLayoutAnnotationCommand(ui::CommandTarget& frame, CThumbnailDoc& layout, QWidget* parent,
                                std::function<void()> redraw)
{
    frame.MapCommand(kCmdAnnotation, [&layout, parent, redraw] {
        CAnnotationEditorDialog dialog(LayoutEnvironment(layout), parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        AnnotationItem item;
        dialog.GetCurrentItem(item);
        if (AddLayoutAnnotation(layout, item) && redraw)
            redraw();
    });
    frame.MapUpdate(kCmdAnnotation, [&layout](ui::CommandUpdate& cmd) { cmd.Enable(layout.GetLayoutCount() > 0); });
}
