#include "camera/bar/SavedRecordingCheck.h"

#include "obrLib/utility/obrException.h"
#include "platform/com/ComException.h"
#include "recfile/TvrsConverter.h"

bool SavedRecordingOpens(const std::string& path, int64_t expectedFrames)
{
    CTvrsConverter converter;
    if (!converter.CreateConverter())
        return false;
    try {
        converter.Open(path);
        const int64_t frames = converter.GetValue23();
        converter.Close();
        return expectedFrames > 0 ? frames == expectedFrames : frames > 0;
    } catch (const com::Exception&) {
        return false;
    } catch (const obrException&) {
        // The converter server's own file errors, a missing file among them.
        return false;
    }
}
