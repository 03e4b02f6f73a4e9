#pragma once

// The acquisition add-ins (kind 107) as the multi-camera bar takes them:
// one wrapper per loaded table that has the kind's entries.

#include "wave/AddinFiles.h"
#include "wave/AddinWrappers.h"

#include <memory>
#include <vector>

namespace addin {

std::vector<std::shared_ptr<AIWAcq>> CollectAcquisitionAddins(const CAddinFiles& addins);

} // namespace addin
