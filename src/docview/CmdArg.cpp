#include "docview/CmdArg.h"

#include "foundation/StringSplit.h"

cmdarg::cmdarg(const char* text)
{
    if (text)
        Parse(text);
}

void cmdarg::Parse(const std::string& text)
{
    args.clear();
    SplitCString(text, ' ', args, false);
    count = static_cast<int32_t>(args.size());
}
