#include "foundation/ParamFile.h"

bool CParamFile::IsSame(const CParamFile& other) const
{
    return loaded_ == other.loaded_ && path_ == other.path_;
}

void CParamFile::Reset()
{
    loaded_ = false;
    Clear();
}
