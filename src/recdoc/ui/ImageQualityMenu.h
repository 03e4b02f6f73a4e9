#pragma once

// The image-quality menu of a recorded-data window: every item's command id
// with the rule it follows and its text, and the menu built from them.

#include "platform/app/CommandTable.h"
#include "recdoc/ImageQualityRules.h"

#include <cstdint>
#include <vector>

struct IqCommandRow {
    uint32_t id;
    IqCommand command;
    int value;        // what the item sends (see IqCommand)
    uint32_t text;    // the string id of the item's text, "&" before the mnemonic
};

const std::vector<IqCommandRow>& ImageQualityCommandRows();
// Null for an id that is not an image-quality item.
const IqCommandRow* FindImageQualityCommand(uint32_t id);

// The "&ImageQuality" menu bar entry.
ui::MenuEntry ImageQualityMenu();
