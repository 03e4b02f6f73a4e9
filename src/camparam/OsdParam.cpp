#include "camparam/OsdParam.h"

#include "camparam/ProfileBatch.h"
#include "foundation/IniFile.h"

bool OsdParam::Load(const std::string& iniPath)
{
    if (iniPath.empty())
        return false;
    const RIniFile reader(iniPath);
    Disp = reader.GetString(Section, "OSD_DISP", Disp.c_str());
    DispMode = reader.GetString(Section, "OSD_DISP_MODE", DispMode.c_str());
    FrameCount = reader.GetString(Section, "OSD_FRAME_COUNT", FrameCount.c_str());
    Cafm = reader.GetString(Section, "OSD_CAFM", Cafm.c_str());
    const std::string ibox = reader.GetString("SARN", "BZ_IBOX_DATE_TIME", IboxDateTime.c_str());
    if (ibox == "TRIG" || ibox == "CRNT")
        IboxDateTime = ibox;
    RelTime = reader.GetInt(Section, "OSD_REL_TIME", RelTime);
    return true;
}

bool OsdParam::Save(const std::string& iniPath) const
{
    if (iniPath.empty())
        return false;
    ProfileBatch batch;
    batch.Set(Section, "OSD_DISP", Disp);
    batch.Set(Section, "OSD_DISP_MODE", DispMode);
    batch.Set(Section, "OSD_FRAME_COUNT", FrameCount);
    batch.Set(Section, "OSD_CAFM", Cafm);
    batch.Set("SARN", "BZ_IBOX_DATE_TIME", IboxDateTime);
    batch.SetInt(Section, "OSD_REL_TIME", RelTime);
    return batch.Commit(iniPath);
}

std::string OsdParam::GetRelTimeText() const
{
    return RelTime == 0 ? "FRAME" : RelTime == 1 ? "TRIG" : RelTime == -1 ? "---" : "";
}

void OsdParam::SetRelTimeFromText(const std::string& text)
{
    RelTime = text == "FRAME" ? 0 : text == "TRIG" ? 1 : text == "---" ? -1 : -2;
}

void OsdParam::SetUnknown()
{
    Disp = DispMode = FrameCount = Cafm = IboxDateTime = "---";
    RelTime = -1;
}

void OsdParam::Clear()
{
    Disp.clear();
    DispMode.clear();
    FrameCount.clear();
    Cafm.clear();
    IboxDateTime.clear();
    RelTime = -2;
}
