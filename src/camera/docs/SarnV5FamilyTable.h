#pragma once

// The SDK-v5 documents' table rows ("camera/docs/SarnV5FixedChoices.def"),
// built once.

#include "camera/docs/FixedChoiceLists.h"

const FamilyTable& SarnV5FamilyTable();
