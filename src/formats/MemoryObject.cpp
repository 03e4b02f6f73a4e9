#include "formats/MemoryObject.h"

#include "platform/win/StagedFile.h"

#include <limits>
#include <new>

MemoryObject::MemoryObject(int32_t size)
{
    AllocateBlock(size);
}

bool MemoryObject::AllocateBlock(int64_t size)
{
    FreeBlock();
    if (size <= 0 || size > std::numeric_limits<int32_t>::max())
        return size == 0;
    try {
        block_.assign(static_cast<size_t>(size), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool MemoryObject::SaveToFile(const std::string& path) const
{
    win::StagedFile file(path);
    return file.Write(block_.data(), block_.size()) && file.Commit();
}
