#pragma once

// Display names of camera type codes as recordings and cameras report them.
// The long form names unit variants apart; the short form (superimposed
// text) gives them one name. A code not in the table is shown unchanged.
// Codes compare exactly; short codes also match their blank-padded 4-character form.

#include <string>

void GetCameraModelDisplayName(const std::string& code, std::string& name);
void GetCameraModelShortName(const std::string& code, std::string& name);
