#include "camera/docs/CameraDocPortAdapter.h"

#include "camera/docs/CDevCtlDoc.h"

int CameraDocPortAdapter::GetDocType() const { return doc_.GetDocType(); }
std::string CameraDocPortAdapter::GetParamText(int paramId) const { return doc_.GetParamText(paramId); }

int CameraDocPortAdapter::ApplyParamText(int paramId, const std::string& text)
{
    try {
        return doc_.SetParamText(paramId, text);
    } catch (const NoBaseBehaviour&) {
        return 0;
    }
}

int CameraDocPortAdapter::GetSegmentCount() const { return doc_.GetSegmentCount(); }
void CameraDocPortAdapter::RefreshSegments() { doc_.RefreshSegmentStatus({}); }
int CameraDocPortAdapter::NodeNumber() const { return doc_.GetNodeNumber(); }
int CameraDocPortAdapter::SetStartFrame(BlockFrame position) { return doc_.SetStartFrame(position); }
int CameraDocPortAdapter::SetEndFrame(BlockFrame position) { return doc_.SetEndFrame(position); }
int CameraDocPortAdapter::SaveRange(BlockFrame start, BlockFrame end) { return doc_.SaveRange(start, end); }
int CameraDocPortAdapter::SaveStart() { return doc_.SaveStart(); }
std::string CameraDocPortAdapter::CameraId() const { return doc_.GetCameraHead(); }
