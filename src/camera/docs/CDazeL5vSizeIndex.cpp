// The L5v's rate-and-size combination written only when it changes.

#include "camera/docs/CDazeModels.h"

#include <cstdlib>
#include <sstream>

int CL5vCamDoc::SetRecParam2002(const std::string& text)
{
    if (!IsConnected())
        return 0;
    std::istringstream held(GetSizeTableIndex());
    std::string word;
    if (!(held >> word))
        return 0;
    if (std::strtol(text.c_str(), nullptr, 10) == std::strtol(word.c_str(), nullptr, 10))
        return 0;
    return WriteSizeTableIndex(text);
}
