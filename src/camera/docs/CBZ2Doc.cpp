#include "camera/docs/CBZ2Doc.h"

#include "camera/docs/CameraDocClasses.h"

namespace {

const bool registered = RegisterCameraDocClass(CBZ2Doc::kClassName, [] { return std::make_shared<CBZ2Doc>(); });

} // namespace

void CBZ2Doc::GetFrameSizeUnits(int32_t& width, int32_t& height)
{
    width = 128;
    height = 16;
}

void CBZ2Doc::GetFrameSizeUnitsSimple(int32_t& width, int32_t& height)
{
    width = 64;
    height = 8;
}
