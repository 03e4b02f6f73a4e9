#include "wave/AcquisitionAddins.h"

namespace addin {

std::vector<std::shared_ptr<AIWAcq>> CollectAcquisitionAddins(const CAddinFiles& addins)
{
    std::vector<std::shared_ptr<AIWAcq>> out;
    for (AIWord* table : addins.CollectTables(kKindAcquisition)) {
        auto wrapper = std::make_shared<AIWAcq>();
        wrapper->SetTable(table);
        if (wrapper->Check())
            out.push_back(std::move(wrapper));
    }
    return out;
}

} // namespace addin
