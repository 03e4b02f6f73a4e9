#include "conversion/DocSizeCheckDoc.h"

#include "docview/BNLightDoc.h"

namespace conversion {

std::string DocSizeCheckDoc::GetInfoText() const
{
    return doc_.GetInfoText();
}

} // namespace conversion
