#pragma once

// Writing and reading the fields of a flat JSON record: a flag as
// "TRUE"/"FALSE" (read back as 1 only for "TRUE" in any letter case), an
// integer in decimal, a real with its trailing zeros cut, a text as it is.
// A key absent from the text leaves its field alone.

#include "foundation/FlatJsonMap.h"

#include <cstdint>
#include <string>

namespace flatrecord {

void PutText(FlatJsonMap& map, const char* key, const std::string& value);
void PutFlag(FlatJsonMap& map, const char* key, int32_t value);
void PutInt(FlatJsonMap& map, const char* key, int32_t value);
void PutReal(FlatJsonMap& map, const char* key, double value);

void GetText(const FlatJsonMap& map, const char* key, std::string& field);
void GetFlag(const FlatJsonMap& map, const char* key, int32_t& field);
void GetInt(const FlatJsonMap& map, const char* key, int32_t& field);
void GetReal(const FlatJsonMap& map, const char* key, double& field);

} // namespace flatrecord
