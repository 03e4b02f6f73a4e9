#include "formats/JpegErrorTrap.h"

#include "platform/win/DebugOutput.h"

#include <string>

namespace {

void outputMessage(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX] = {};
    (*cinfo->err->format_message)(cinfo, text);
    win::OutputDebugString(std::string(text) + "\n");
}

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    auto* trap = reinterpret_cast<JpegErrorTrap*>(cinfo->err);
    (*cinfo->err->output_message)(cinfo);
    trap->code = cinfo->err->msg_code != 0 ? cinfo->err->msg_code : -1;
    std::longjmp(trap->jump, 1);
}

const char* const kOwnMessages[] = {
    "Picture has more than %d scans",
};

} // namespace

jpeg_error_mgr* JpegErrorTrap::install()
{
    jpeg_std_error(&mgr);
    mgr.addon_message_table = kOwnMessages;
    mgr.first_addon_message = TooManyScans;
    mgr.last_addon_message = TooManyScans;
    mgr.error_exit = errorExit;
    mgr.output_message = outputMessage;
    // The standard emit_message writes the first warning of an object and,
    // with trace level 0, no trace message.
    mgr.trace_level = 0;
    code = 0;
    return &mgr;
}
