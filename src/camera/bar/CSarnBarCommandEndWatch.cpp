// The command-end watch over all cameras: armed when every camera reached
// ARM, done when each watched camera reported the end of its recording and
// its return to READY. And the recording modes one-shot control turns the
// cameras' trigger modes into.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"

#include <array>
#include <utility>

int32_t CSarnBar::StartCommandEndWatch(int32_t value)
{
    CameraDocList docs;
    GetAllCameraDocs(docs);
    if (docs.empty())
        return 0;
    for (CDevCtlDoc* doc : docs)
        doc->SetCommandEndWatch(doc->IsConnected() ? value : 0);
    return 1;
}

int32_t CSarnBar::IsCommandEndWatchDone()
{
    CameraDocList docs;
    GetAllCameraDocs(docs);
    int32_t result = 0;
    for (CDevCtlDoc* doc : docs) {
        const CCommandEndStatus& watch = doc->GetCommandEndWatch();
        if (!doc->IsConnected() || watch.active == 0)
            continue;
        if (watch.ended == 0 || watch.endedInReady == 0)
            return 0;
        result = 1;
    }
    if (result == 1)
        StartCommandEndWatch(0);
    return result;
}

std::string CSarnBar::NormalizeRecModeText(const std::string& mode)
{
    static const std::array<std::pair<const char*, const char*>, 8> kModes{{{"NORMAL(A)", "NORMAL"},
                                                                            {"NORMAL(L)", "NORMAL"},
                                                                            {"EVENT(A)", "EVENT"},
                                                                            {"EVENT(L)", "EVENT"},
                                                                            {"BURST(A)", "BURST"},
                                                                            {"BURST(L)", "BURST"},
                                                                            {"MULTIS(A)", "MULTI(A)"},
                                                                            {"MULTIS(L)", "MULTI(A)"}}};
    for (const auto& [from, to] : kModes) {
        if (mode == from)
            return to;
    }
    return {};
}
