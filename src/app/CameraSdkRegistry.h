#pragma once

// The camera SDK installation the start-up requires: HKEY_LOCAL_MACHINE
// "SOFTWARE\zev\SARN_V5" and "SOFTWARE\zev\SARN_V3", each with non-empty
// "ActLogPath", "TtCmdDb" and "TtPrmDb". A missing key or value shows message
// 185 with the key's short name and fails.

bool ReadSdkV5Registry();
bool ReadSdkV3Registry();
