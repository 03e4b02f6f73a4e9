// The frame counter cannot show the relative time of EST and DUAL
// recordings: the user is offered to switch it to frames.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CSarnV5Doc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <functional>

namespace {

// EST modes whose recordings carry no relative time the counter can show.
bool HoldsEstRecording(CDevCtlDoc& doc)
{
    auto* v5 = dynamic_cast<CSarnV5Doc*>(&doc);
    if (v5 == nullptr)
        return false;
    const uint16_t code = v5->GetEstModeCode();
    if (code < 1 || code > 3)
        return false;
    // The BZ, PZ and DAze cameras keep the time while their EST is on.
    const bool keepsTime = doc.IsModelClass2() || doc.IsPzModel() || doc.IsLModel();
    return !(keepsTime && doc.IsEstOn());
}

void AskFrameCounter(CSarnBar& bar, SarnBarHost& host, uint32_t question,
                            const std::function<bool(CDevCtlDoc&)>& holds)
{
    if (!host.AsksFrameCounterQuestion())
        return;
    CSarnBar::CameraDocList docs;
    bar.DocLists().GetAllCameraDocs(docs);
    std::string names;
    for (CDevCtlDoc* doc : docs) {
        if (holds(*doc))
            names += "\t" + doc->GetCameraDisplayName() + "\n";
    }
    if (names.empty())
        return;
    const std::string text = win::LoadStringText(question) + "\n" + "\t" + "Camera" + "\n" + names;
    if (ui::MessageBox(text, ui::MB_YESNO) == ui::IDYES)
        host.SetCounterDisplayFrames();
}

} // namespace

// When the application asks them: the cameras holding EST (or DUAL)
// recordings are named, and Yes switches the main frame's counter to
// frames. Nothing without such a camera.
void CSarnBar::AskFrameCounterForEstRecording()
{
    AskFrameCounter(*this, *host_, camera::IDS_EST_FRAME_COUNTER_QUESTION, HoldsEstRecording);
}

void CSarnBar::AskFrameCounterForDualRecording()
{
    AskFrameCounter(*this, *host_, camera::IDS_DUAL_FRAME_COUNTER_QUESTION,
                    [](CDevCtlDoc& doc) { return doc.IsDualPlayMode(); });
}
