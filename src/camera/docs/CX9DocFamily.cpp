// The family operations of the camera document interface whose X9 answers
// come with the camera's play settings and recorded memory: until then each
// gives the interface's neutral answer ("---" for texts, 0 for setters and
// lists, -1 for numbers), and the frame-rate scaling is the identity.

#include "camera/docs/CX9Doc.h"

bool CX9Doc::IsBurstRecording() { return false; }
int CX9Doc::RefreshShutterInfo() { return 0; }
int CX9Doc::UpdateShutterTableIndex() { return 0; }
int CX9Doc::RefreshCachedSettings() { return 0; }
int CX9Doc::RefreshPositionCommand() { return 0; }
int CX9Doc::SaveRange(const BlockFrame&, const BlockFrame&) { return 0; }
// Downloads take their scene (Save2 with a scene).
int CX9Doc::Save2() { return 0; }
int CX9Doc::SetParamLong(int32_t, int32_t) { return 0; }
int CX9Doc::WaitParamCompletion(int32_t, uint32_t) { return 0; }
double CX9Doc::GetFrameRateFactor() { return 1.0; }
int32_t CX9Doc::GetRecFrameRateValue() { return -1; }
