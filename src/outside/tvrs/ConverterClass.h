#pragma once

// The converter's class identity and its entry in the process's class table.

#include "platform/com/Guid.h"

#include <string>

namespace tvrs {

inline constexpr const char* kConverterProgId = "KT_TVRS_FC.KT_TVRS_FC";
inline constexpr const char* kConverterClsidText = "{2038FB37-B369-46F8-99B5-21E1C0B1FE3E}";
const com::CLSID& ConverterClsid();

// The version texts the server's library and its conversion library beside
// it report; the start-up's version checks read them.
inline constexpr const char* kServerVersion = "4.1.0.0";
inline constexpr const char* kConversionLibraryVersion = "1.3.2.0";

// Puts the converter class into the class table; S_OK, or the table's code
// (CO_E_OBJISREG when it is there already).
int32_t RegisterConverterClass();
int32_t UnregisterConverterClass();

} // namespace tvrs
