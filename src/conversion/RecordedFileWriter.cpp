#include "conversion/RecordedFileWriter.h"

#include "foundation/DebugTrace.h"
#include "obrLib/utility/obrException.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cerrno>
#include <cstring>
#include <exception>

namespace conversion {

ConversionOutcome WriteRecordedFile(ConverterPort& converter, const SBILIST& blocks, const RecordedFileRequest& request,
                                    DiskWatch* diskWatch, const ConversionCallbacks& callbacks)
{
    ConversionOutcome outcome;
    const auto say = [&](const std::string& text) {
        if (callbacks.message)
            callbacks.message(text);
    };
    const auto diskFull = [&] {
        if (callbacks.status)
            callbacks.status(request.outPath + " " + win::LoadStringText(IDS_CAUSE_DISK_FULL), IDS_CONVERSION_ABORTED);
        outcome.outputLimitHit = true;
    };
    if (blocks.IsBurstMode() && !request.burstWriteAllowed) {
        say(win::LoadStringText(blocks.mode == 1 ? IDS_NO_CUT_BURST : IDS_NO_CUT_LINEAR));
        return outcome;
    }
    if (diskWatch && diskWatch->IsFull()) {
        diskFull();
        return outcome;
    }
    const int16_t startBlock = request.start.block, endBlock = request.end.block;
    const int32_t startFrame = request.start.frame - blocks.GetBlockFrameOffset(startBlock);
    const int32_t endFrame = request.end.frame - blocks.GetBlockFrameOffset(endBlock);
    // The converter's own text says why it failed; the user sees it.
    std::string reason;
    int errorNumber = 0;
    errno = 0;
    try {
        converter.ConvertToFile(request.outPath, startBlock, startFrame, endBlock, endFrame);
        outcome.result = true;
        outcome.framesWritten = -1; // the converter does not say
        return outcome;
    } catch (const obrException& e) {
        DebugTraceFormat(0, "Can't write code[%d] %s", e.nErr_, request.outPath.c_str());
        reason = e.msg_;
        errorNumber = e.osErr_;
    } catch (const std::exception& e) {
        DebugTraceFormat(0, "Can't write %s", request.outPath.c_str());
        reason = e.what();
        errorNumber = errno;
    }
    if (IsDiskFullError(errorNumber)) {
        diskFull();
        return outcome;
    }
    if (reason.empty() && errorNumber != 0)
        reason = std::strerror(errorNumber);
    say(request.outPath + " : " + reason + "\n");
    return outcome;
}

} // namespace conversion
