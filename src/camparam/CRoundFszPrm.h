#pragma once

// The parameters of one frame-size rounding request. Each field set to -1
// keeps what the camera itself is set to.

#include <cstdint>

struct CRoundFszPrm {
    // Frame straddling for the maximum-rate calculation: the BZ8 table treats
    // any non-zero value as on; for the PZ calculator 0 or 1 replaces the
    // camera's paired mode.
    int32_t m_straddling = -1;
    // 0 or 1 replaces the PZ calculator's standard-sync flag.
    int32_t m_extCtrlOverride = -1;
    // 0 or 1 replaces the PZ calculator's trigger-reset flag.
    int32_t m_trigSyncOverride = -1;
    // A pixel bit depth (8, 10, 12) for the PZ calculator.
    int32_t m_overrideBitDepth = -1;

    CRoundFszPrm() = default;
    CRoundFszPrm(int32_t straddling, int32_t extCtrl, int32_t trigSync, int32_t bitDepth)
        : m_straddling(straddling), m_extCtrlOverride(extCtrl), m_trigSyncOverride(trigSync),
          m_overrideBitDepth(bitDepth)
    {
    }
    CRoundFszPrm(const CRoundFszPrm&) = default;
    CRoundFszPrm& operator=(const CRoundFszPrm&) = default;
    virtual ~CRoundFszPrm() = default;
};
