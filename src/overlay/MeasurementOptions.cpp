#include "overlay/MeasurementOptions.h"

namespace {

class SessionSettings : public MeasurementSettingsPort {
public:
    MeasurementOptions Load() const override { return options_; }
    void Store(const MeasurementOptions& options) override { options_ = options; }

private:
    MeasurementOptions options_;
};

SessionSettings session;
MeasurementSettingsPort* installed = nullptr;

} // namespace

MeasurementSettingsPort& MeasurementSettings() { return installed ? *installed : session; }

void SetMeasurementSettings(MeasurementSettingsPort* settings) { installed = settings; }
