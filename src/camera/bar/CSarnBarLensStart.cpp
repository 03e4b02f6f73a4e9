// The lens start-up of the V3 cameras: which kt-series lenses need no
// answer, the lens command sent once the cameras are connected, and the
// application's start-up program after it.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The first cameras whose lens answers without being asked.
constexpr int32_t kPreRepliedLenses = 4;

bool IsKtLensCamera(CDevCtlDoc& doc)
{
    const std::string type = doc.GetDevType();
    return type.find("ktu5") != std::string::npos || type.find("wku5") != std::string::npos;
}

} // namespace

// The first four connected kt-series cameras (device type "ktu5" or
// "wku5") with a lens port in the camera table and a confirmed link
// count as having replied to the lens command.
void CSarnBar::MarkKtLensCameras()
{
    CameraDocList docs;
    docLists_.GetDocsOfKind18(docs);
    int32_t counted = 0;
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected() || !IsKtLensCamera(*doc))
            continue;
        ++counted;
        const std::string port = doc->GetPortNumberText();
        if (port.empty())
            continue;
        doc->BarMarks().lensPort = std::atoi(port.c_str());
        if (doc->IsLinkConfirmed() && counted <= kPreRepliedLenses)
            doc->BarMarks().lensReply = 1;
    }
}

// "W" to the V3 lenses unless every camera replied already, repeated
// LENSCTLRETRYCOUNT times after a failure, under the main frame's
// "Please Wait..."; false without a main frame.
bool CSarnBar::StartV3LensAndProgram()
{
    CameraMainFramePort* mainFrame = MainFrame();
    if (mainFrame == nullptr)
        return false;
    mainFrame->ShowMessage(win::LoadStringText(camera::IDS_PLEASE_WAIT));
    CameraDocList docs;
    docLists_.GetDocsOfKind18(docs);
    const bool allReplied =
        !docs.empty() && std::all_of(docs.begin(), docs.end(), [](CDevCtlDoc* doc) { return doc->BarMarks().lensReply != 0; });
    if (!allReplied && !SendLensCommand("W", false)) {
        // Each further round keeps the answers that came in.
        for (int round = 0; round < host_->Settings().sarn.lensCtlRetryCount; ++round)
            SendLensCommand("W", true);
    }
    const std::vector<std::string>& program = workers_.StartupProgram();
    if (!program.empty()) {
        // Not waited for: the runner clears the busy flag when it ends.
        SetWorkerBusy(0);
        workers_.RunProgramAndWait(program, [](uint32_t threadId) { SetWorkerBusy(threadId); });
    }
    mainFrame->CloseMessage();
    return true;
}
