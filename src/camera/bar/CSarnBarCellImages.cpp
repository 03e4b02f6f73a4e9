// The pictures of the camera cells: every selected chip of a camera's cell
// shows the placeholder until the camera sends an image.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/CameraCellUpdates.h"
#include "docview/PlaceholderImage.h"

// Every selected chip of the cell of (model, head) shows the
// placeholder picture, one picture shared by all of them.
void CSarnBar::UpdateCameraCellImage(const std::string& model, const std::string& head)
{
    if (!wiring_.cellUpdates)
        return;
    const std::optional<std::vector<int32_t>> chips = wiring_.cellUpdates->SelectedChipsOf(model, head);
    if (!chips || chips->empty())
        return;
    const std::shared_ptr<Bitmap> placeholder = CreatePatternImageBitmap(nullptr);
    for (const int32_t entry : *chips)
        wiring_.cellUpdates->UpdateCameraCell(model, head, entry & 0xFFFF, placeholder, std::string(), 0);
}
