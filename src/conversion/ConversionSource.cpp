#include "conversion/ConversionSource.h"

namespace conversion {

namespace {

class SourceReader : public FrameReader {
public:
    explicit SourceReader(const ConversionSource& source) : source_(source) {}
    std::shared_ptr<const Bitmap> Read(const BlockFrame& position) override { return source_.ReadFrame(position); }

private:
    const ConversionSource& source_;
};

} // namespace

std::unique_ptr<FrameReader> ConversionSource::OpenReader(unsigned /*readers*/) const { return std::make_unique<SourceReader>(*this); }

} // namespace conversion
