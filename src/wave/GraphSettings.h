#pragma once

// The current graph configuration and the line colours in the program's
// settings file: sections GRD_GSC (frame), GRD_GCHC (lines, one
// comma-separated list per field) and GRD_SGC (axes), and the read-only
// CH_LINE_COLORS. List items are escaped ("%2C" for a comma, "%25" for a
// percent sign, "%00" for an empty item), so any axis name survives the
// round trip; items without "%" read as they stand.

#include "wave/WaveChannelInfo.h"

#include <string>
#include <vector>

class RIniFile;
class WIniFile;

bool ReadGraphSettings(const std::string& iniPath, WaveChannelInfo& record);
bool WriteGraphSettings(const std::string& iniPath, const WaveChannelInfo& record);
bool ReadGraphChannelLines(const RIniFile& ini, WaveChannelInfo& record);
bool ReadSubGraphAxes(const RIniFile& ini, WaveChannelInfo& record);
bool WriteGraphChannelLines(const WIniFile& ini, const WaveChannelInfo& record);
bool WriteSubGraphAxes(const WIniFile& ini, const WaveChannelInfo& record);
// The key's comma-separated items, unescaped; their count.
int ReadIniList(const RIniFile& ini, const char* section, const char* key, std::vector<std::string>& out);
std::string EscapeListItem(const std::string& item);
std::string UnescapeListItem(const std::string& item);

void ReadLineColors(const std::string& iniPath, std::vector<int>& colors);
void AppendDefaultLineColors(std::vector<int>& colors);
