# Writes the header of named string ids from the English table: every row
# "id<TAB>name<TAB>text" becomes `inline constexpr std::uint32_t name = id;`
# in the name's namespace ("tone::text::Ok" in namespace tone::text). One id
# has at most one name, and a name may stand for one id only.
#   include() with STRING_IDS_TABLE (en.tsv) and STRING_IDS_HEADER set.

file(READ "${STRING_IDS_TABLE}" table)
string(REGEX MATCHALL "(^|\n)[0-9]+\t[A-Za-z_][A-Za-z0-9_:]*\t" named "${table}")

set(namespaces "")
set(seen_names "")
foreach(row IN LISTS named)
  string(REGEX REPLACE "^\n?([0-9]+)\t([A-Za-z0-9_:]+)\t$" "\\1;\\2" fields "${row}")
  list(GET fields 0 id)
  list(GET fields 1 name)
  list(FIND seen_names "${name}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "${STRING_IDS_TABLE}: the name ${name} is given to more than one id")
  endif()
  list(APPEND seen_names "${name}")
  if(name MATCHES "^(.+)::([A-Za-z_][A-Za-z0-9_]*)$")
    set(ns "${CMAKE_MATCH_1}")
    set(leaf "${CMAKE_MATCH_2}")
  else()
    set(ns "-") # the global namespace
    set(leaf "${name}")
  endif()
  string(MAKE_C_IDENTIFIER "ns_${ns}" key)
  if(NOT DEFINED ${key})
    set(${key} "")
    list(APPEND namespaces "${ns}")
  endif()
  string(APPEND ${key} "inline constexpr std::uint32_t ${leaf} = ${id};\n")
endforeach()

set(text "#pragma once\n\n// Generated from res/strings/en.tsv by GenerateStringIds.cmake; do not edit:\n// give a row of the table its name there.\n\n#include <cstdint>\n")
foreach(ns IN LISTS namespaces)
  string(MAKE_C_IDENTIFIER "ns_${ns}" key)
  if(ns STREQUAL "-")
    string(APPEND text "\n${${key}}")
  else()
    string(APPEND text "\nnamespace ${ns} {\n${${key}}} // namespace ${ns}\n")
  endif()
endforeach()

file(WRITE "${STRING_IDS_HEADER}.tmp" "${text}")
file(COPY_FILE "${STRING_IDS_HEADER}.tmp" "${STRING_IDS_HEADER}" ONLY_IF_DIFFERENT)
file(REMOVE "${STRING_IDS_HEADER}.tmp")
