#include "camera/sdk/CLiveData.h"

namespace camsdk {

std::string CLiveData::GetField(int index) const
{
    if (index < 0)
        return {};
    int count = 0;
    size_t pos = 0;
    for (;;) {
        const size_t begin = text_.find_first_not_of(',', pos);
        if (begin == std::string::npos)
            return {};
        const size_t end = text_.find(',', begin);
        if (count == index)
            return text_.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (end == std::string::npos)
            return {};
        ++count;
        pos = end;
    }
}

} // namespace camsdk
