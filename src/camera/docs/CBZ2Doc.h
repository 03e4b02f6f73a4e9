#pragma once

// The camera document of the BZ2 cameras: the BZ8 document with coarser
// frame-size units.

#include "camera/docs/CBZ8Doc.h"

class CBZ2Doc : public CBZ8Doc {
public:
    static constexpr const char* kClassName = "CBZ2Doc";

    void GetFrameSizeUnits(int32_t& width, int32_t& height) override;
    void GetFrameSizeUnitsSimple(int32_t& width, int32_t& height) override;
};
