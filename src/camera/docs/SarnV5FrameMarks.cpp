#include "camera/docs/SarnV5FrameMarks.h"

#include "docview/FrameMarkSet.h"
#include "recfile/SbiList.h"

namespace sarnv5marks {

bool MarkedUnder(FrameMarkSet& marks, const SBILIST& list, int direction, const std::string& status,
                 BlockFrame position)
{
    if (list.IsBurstMode())
        position.block = 0;
    if (status == "PLAY" || status == "LOOP")
        return marks.FindNext(position, list, direction);
    if (status == "READY")
        return marks.Contains(position);
    return false;
}

} // namespace sarnv5marks
