#include "foundation/SafeCritSec.h"

SafeCritSec::SafeCritSec(bool initialise)
{
    if (initialise)
        Init();
}

void SafeCritSec::Init()
{
    if (!section_)
        section_.emplace();
}

void SafeCritSec::Lock()
{
    Init();
    section_->Enter();
}

void SafeCritSec::Unlock()
{
    if (section_)
        section_->Leave();
}

void SafeCritSec::Delete()
{
    section_.reset();
}
