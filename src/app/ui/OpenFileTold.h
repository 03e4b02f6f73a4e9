#pragma once

// Opens a file the user chose or dropped through the template that takes it.
// A failed open has told the user already, with its reason, unless it showed
// nothing and was not cancelled: then the general failure is told here.

#include <string>

class OpenPort;

bool OpenFileTold(OpenPort& documents, const std::string& path);
