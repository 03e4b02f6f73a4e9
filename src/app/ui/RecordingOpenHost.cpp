#include "app/ui/RecordingOpenHost.h"

#include "app/TestList.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/TestCommands.h"

bool RecordingOpenHost::IsTestDocumentOpen(const std::string& path) { return app_.Tests().List().HasOpenDoc(path); }

// The recording opens on the user-interface thread, before any window shows
// it (a re-open shows it again after), so the next picture drawn already uses
// frame numbers.
void RecordingOpenHost::TriggerTimesUnusable(int /*frameCounterMode*/) { app_.Settings().conversion.siFrameType = 0; }
