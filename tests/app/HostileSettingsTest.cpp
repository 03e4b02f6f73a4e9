// Settings files are text anyone can edit or a damaged disk can garble: a
// count must not drive more reads than its section has keys, and numbers at
// the ends of int must give defined, saturated results. Each row that would
// loop over a count of 2147483647 finishes only because the loop is bounded
// by the keys the file holds.

#include "KeyTable.h"

namespace settings_test {
namespace {

std::string KindNames(const AppSettings& s)
{
    std::string out;
    for (const auto& [name, colors] : s.kindColors)
        out += (out.empty() ? "" : ",") + name;
    return out;
}

constexpr const char* kTwoKinds = "MODE0=VIEW\nBKCOLOR0=0x00800000\nMODE1=ARM\n";

const KeyCase kCountCases[] = {
    {"RegCountAsWritten", "COLOR", "REGCOUNT", "2", KindNames, "ARM,VIEW", kKept, kTwoKinds},
    {"RegCountHugeReadsOnlyTheKeysHeld", "COLOR", "REGCOUNT", "2147483647", KindNames, "ARM,VIEW", kKept, kTwoKinds},
    {"RegCountAboveKeysCutToThem", "COLOR", "REGCOUNT", "40", KindNames, "ARM,VIEW", kKept, kTwoKinds},
    {"RegCountNegativeReadsNothing", "COLOR", "REGCOUNT", "-2147483648", KindNames, "", kKept, kTwoKinds},
    {"ErrCheckCntAsWritten", "CLIENT_DLL", "ERR_CHECK_CNT", "2", ErrorCodes, "5,6", kKept, "ERR_CODE0=5\nERR_CODE1=6\n"},
    {"ErrCheckCntHugeReadsOnlyTheKeysHeld", "CLIENT_DLL", "ERR_CHECK_CNT", "2147483647", ErrorCodes, "5,6", kKept,
     "ERR_CODE0=5\nERR_CODE1=6\n"},
    {"ErrCheckCntHugeWithoutCodes", "CLIENT_DLL", "ERR_CHECK_CNT", "2147483647", ErrorCodes, "", kKept},
    {"ErrCheckCntNegativeGives99", "CLIENT_DLL", "ERR_CHECK_CNT", "-2147483648", ErrorCodes, "99", kKept},
};
INSTANTIATE_TEST_SUITE_P(Counts, KeyTableTest, testing::ValuesIn(kCountCases), CaseName);

const KeyCase kExtremeCases[] = {
    {"ErrWaitLargestInRange", "CLIENT_DLL", "ERR_WAIT", "2147483", MEMBER(clientDll.errWaitMs), "2147483000", kKept},
    {"ErrWaitBeyondIntSaturates", "CLIENT_DLL", "ERR_WAIT", "2147484", MEMBER(clientDll.errWaitMs), "2147483647", kKept},
    {"ErrWaitIntMaxSaturates", "CLIENT_DLL", "ERR_WAIT", "2147483647", MEMBER(clientDll.errWaitMs), "2147483647", kKept},
    {"ErrWaitNegative", "CLIENT_DLL", "ERR_WAIT", "-3", MEMBER(clientDll.errWaitMs), "-3000", kKept},
    {"SaveEndWaitIntMinSaturates", "CLIENT_DLL", "SAVEEND_WAIT", "-2147483648", MEMBER(clientDll.saveEndWaitMs),
     "-2147483648", kKept},
    {"NetworkErrWaitBeyondIntSaturates", "CLIENT_DLL", "NETWORK_ERR_WAIT", "999999999",
     MEMBER(clientDll.networkErrWaitMs), "2147483647", kKept},
    {"CstsRightEdgeSaturates", "ATNWIN0", "CSTS_DISP_POSITION_X", "2147483647", Rect, "2147483647,50,2147483647,314",
     "2147483647"},
    {"CstsWidthFromTheFarLeft", "ATNWIN0", "CSTS_DISP_SIZE_X", "2147483647", Rect, "-100,50,2147483547,314",
     "2147483647", "CSTS_DISP_POSITION_X=-100\n"},
    {"CstsNegativeWidthSaturates", "ATNWIN0", "CSTS_DISP_SIZE_X", "-2147483648", Rect, "-1,50,-2147483648,314",
     "-2147483647", "CSTS_DISP_POSITION_X=-1\n"},
    {"CstsBottomEdgeSaturates", "ATNWIN0", "CSTS_DISP_SIZE_Y", "-5", Rect, "60,-2147483648,572,-2147483648", "0",
     "CSTS_DISP_POSITION_Y=-2147483648\n"},
};
INSTANTIATE_TEST_SUITE_P(Extremes, KeyTableTest, testing::ValuesIn(kExtremeCases), CaseName);

} // namespace
} // namespace settings_test
