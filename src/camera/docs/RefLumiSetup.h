#pragma once

// The reference-luminance setup of the image trigger: it runs on a camera
// whose mode is "MANUAL", whose image trigger is on and which is armed.

#include <vector>

class CDevCtlDoc;

bool PassesRefLumiTest(CDevCtlDoc& doc);
// The camera's setup result when it passes the test, else 0.
int RunRefLumiSetup(CDevCtlDoc& doc);
// Every camera in list order; those that fail the test are skipped.
void RunRefLumiSetupOnAll(const std::vector<CDevCtlDoc*>& docs);
