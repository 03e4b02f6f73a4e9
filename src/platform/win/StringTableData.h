#pragma once

// The string-table files as compiled into the program (generated source).

#include <string_view>

namespace win::string_table_data {

std::string_view English();
std::string_view Japanese();

} // namespace win::string_table_data
