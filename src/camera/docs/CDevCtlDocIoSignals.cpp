// The trigger interface as the BZ8 and PZ cameras keep it: one parameter
// of three words.

#include "camera/docs/CDevCtlDoc.h"

#include "foundation/StringSplit.h"

namespace {

constexpr int32_t kTrigIFParam = 1105;

} // namespace

CTrigIFParam CDevCtlDoc::GetTrigIFFromParam1105() { return CTrigIFParam(TrimText(GetParamText(kTrigIFParam))); }
