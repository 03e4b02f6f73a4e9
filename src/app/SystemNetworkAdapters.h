#pragma once

// The system's network interfaces as the environment report lists them,
// read from the C library's interface list: the start logs them, and no
// network library need be loaded for it.

#include "app/EnvironmentReport.h"

#include <vector>

bool ReadSystemNetworkAdapters(std::vector<NetworkAdapter>& adapters);
