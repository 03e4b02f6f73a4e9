#pragma once

// The private memory the process uses (resident anonymous pages plus those
// swapped out), in bytes: what a page-file usage counter tells elsewhere.
// 0 when it cannot be read.

#include <cstddef>

size_t GetProcessPagefileUsage();
