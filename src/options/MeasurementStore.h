#pragma once

// The measurement's options kept in the settings store, so that they are
// read from the program's settings file at start and written back with the
// other settings at exit. User-interface thread, as the store is.

#include "overlay/MeasurementOptions.h"

struct _APP_SETTINGS;

class MeasurementStore : public MeasurementSettingsPort {
public:
    // The store must outlive this object.
    explicit MeasurementStore(_APP_SETTINGS& store) : store_(store) {}
    MeasurementOptions Load() const override;
    void Store(const MeasurementOptions& options) override;

private:
    _APP_SETTINGS& store_;
};
