#pragma once

// Registry readers probe a key with a plain open first: a missing key keeps
// the reader's defaults without an exception being raised.

#include "platform/win/Registry.h"

bool KeyExists(win::HKEY root, const char* subKey);
