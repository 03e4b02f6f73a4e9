# Writes a C++ source holding the bytes of the string-table files, so that the
# tables are part of the program and need no file at run time. The rows are
# parsed by the program (platform/win StringTable).
#   cmake -DOUTPUT=<file.cpp> -DENGLISH=<en.tsv> -DJAPANESE=<ja.tsv> -P EmbedStringTables.cmake

function(embed_bytes var file)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  set(${var} "${bytes}" PARENT_SCOPE)
  set(${var}_SIZE ${size} PARENT_SCOPE)
endfunction()

embed_bytes(EN "${ENGLISH}")
embed_bytes(JA "${JAPANESE}")

# A trailing 0 keeps each array non-empty; the sizes leave it out.
file(WRITE "${OUTPUT}.tmp" "// Generated from res/strings by EmbedStringTables.cmake; do not edit.
#include \"platform/win/StringTableData.h\"

namespace win::string_table_data {

static const unsigned char english[] = {${EN}0};
static const unsigned char japanese[] = {${JA}0};

std::string_view English()
{
    return {reinterpret_cast<const char*>(english), ${EN_SIZE}};
}

std::string_view Japanese()
{
    return {reinterpret_cast<const char*>(japanese), ${JA_SIZE}};
}

} // namespace win::string_table_data
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
