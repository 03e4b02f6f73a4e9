#include "platform/com/ComException.h"

#include <utility>

namespace com {

namespace {

std::string MessageOf(const ExcepInfo& info)
{
    if (!info.description.empty())
        return info.description;
    return ErrorText(info.scode != S_OK ? info.scode : DISP_E_EXCEPTION);
}

} // namespace

OleException::OleException(HRESULT code) : Exception(ErrorText(code)), code_(code) {}

DispatchException::DispatchException(std::string description, HRESULT code, std::string source, uint16_t wCode)
    : DispatchException(ExcepInfo{wCode, std::move(source), std::move(description), code})
{
}

DispatchException::DispatchException(const ExcepInfo& info) : Exception(MessageOf(info)), info_(info) {}

} // namespace com
