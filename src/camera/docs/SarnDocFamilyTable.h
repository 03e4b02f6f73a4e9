#pragma once

// The third-generation document's table rows
// ("camera/docs/SarnDocFixedChoices.def"), built once.

#include "camera/docs/FixedChoiceLists.h"

const FamilyTable& SarnDocFamilyTable();
