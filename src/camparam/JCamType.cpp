#include "camparam/JCamType.h"

bool IsJCamTypeText(const std::string& typeText)
{
    return typeText.find("jcam") != std::string::npos;
}
