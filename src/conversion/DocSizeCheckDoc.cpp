#include "conversion/DocSizeCheckDoc.h"

#include "docview/BNLightDoc.h"

namespace conversion {

std::string DocSizeCheckDoc::GetInfoText() const
{
    // The text the conversion writes into its information file.
    return doc_.GetPropertyText();
}

} // namespace conversion
