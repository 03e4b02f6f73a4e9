#include "options/FlatRecordText.h"

#include "foundation/TextFormat.h"

namespace flatrecord {

void PutText(FlatJsonMap& map, const char* key, const std::string& value) { map.Add(key, value); }
void PutFlag(FlatJsonMap& map, const char* key, int32_t value) { map.Add(key, BoolToCString(value != 0)); }
void PutInt(FlatJsonMap& map, const char* key, int32_t value) { map.Add(key, IntToCString(value)); }
void PutReal(FlatJsonMap& map, const char* key, double value) { map.Add(key, DoubleToCString(value, -1)); }

void GetText(const FlatJsonMap& map, const char* key, std::string& field)
{
    if (map.Contains(key))
        field = map.Get(key);
}

void GetFlag(const FlatJsonMap& map, const char* key, int32_t& field)
{
    if (map.Contains(key))
        field = CStringIsTrue(map.Get(key)) ? 1 : 0;
}

void GetInt(const FlatJsonMap& map, const char* key, int32_t& field)
{
    if (map.Contains(key))
        field = CStringToLong(map.Get(key));
}

void GetReal(const FlatJsonMap& map, const char* key, double& field)
{
    if (map.Contains(key))
        field = CStringToDouble(map.Get(key));
}

} // namespace flatrecord
