#pragma once

// The system's network interfaces as the environment report lists them.

#include "app/EnvironmentReport.h"

bool ReadQtNetworkAdapters(std::vector<NetworkAdapter>& adapters);
