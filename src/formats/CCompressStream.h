#pragma once

// A stream that keeps the compression options chosen for it in the options
// dialog, for several streams at once.

#include "formats/CAviStream.h"

class CCompressStream : public CAviStream {
public:
    CCompressStream(std::shared_ptr<RiffAviFile> file, void* unused);
    ~CCompressStream() override;

    // Shows the dialog with `count` option entries; on confirmation copies
    // the chosen entries to options[0 .. count) and keeps them. 1 when the
    // user confirmed, else 0.
    int32_t ChooseOptions(AviCompressOptions* options, void* parent, uint32_t flags, int32_t count) override;
    virtual int32_t FreeOptions();
    const std::vector<AviCompressOptions>& Options() const { return m_Options; }
    int32_t OptionCount() const { return m_Count; }

private:
    std::vector<AviCompressOptions> m_Options;
    int32_t m_Count = 1;
};
