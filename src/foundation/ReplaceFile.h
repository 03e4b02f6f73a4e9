#pragma once

// Writing a whole file so that it is never seen half-written: the bytes go to
// a temporary file beside it, which is flushed and then renamed over the
// target. On failure the temporary file is removed and any existing target is
// left as it was.

#include <string>
#include <string_view>

bool WriteFileReplacing(const std::string& path, std::string_view bytes);
