#pragma once

// A stored or recorded document as the output-size checks see it.

#include "conversion/FileSizeChk.h"

class CBNLightDoc;

namespace conversion {

class DocSizeCheckDoc : public SizeCheckDoc {
public:
    explicit DocSizeCheckDoc(const CBNLightDoc& doc) : doc_(doc) {}
    std::string GetInfoText() const override;

private:
    const CBNLightDoc& doc_;
};

} // namespace conversion
