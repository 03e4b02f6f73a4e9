#include "camera/docs/RefLumiSetup.h"

#include "camera/docs/CDevCtlDoc.h"

bool PassesRefLumiTest(CDevCtlDoc& doc)
{
    return doc.GetImageTrigRefLumiMode() == "MANUAL" && doc.GetImageTriggerText() != "OFF" && doc.IsArm();
}

int RunRefLumiSetup(CDevCtlDoc& doc)
{
    return PassesRefLumiTest(doc) ? doc.RunRefLumiSet() : 0;
}

void RunRefLumiSetupOnAll(const std::vector<CDevCtlDoc*>& docs)
{
    for (CDevCtlDoc* doc : docs)
        if (doc)
            RunRefLumiSetup(*doc);
}
