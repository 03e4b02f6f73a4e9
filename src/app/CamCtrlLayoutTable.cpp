#include "app/CamCtrlLayoutTable.h"

namespace {

enum class When { Any, CompatOn, CompatOff };

struct Row {
    When when;
    int id, x, y, width, height, mode, flag, group;
};

constexpr Row kRows[] = {
    {When::Any, 1060, 3, 44, 32, 32, 1, 0, 0},
    {When::CompatOn, 1892, 7, 48, 24, 25, 1, 0, 0},
    {When::CompatOn, 1891, 111, 48, 24, 25, 1, 0, 0},
    {When::CompatOff, 1398, 7, 51, 23, 21, 1, 0, 0},
    {When::CompatOff, 1400, 115, 51, 23, 21, 1, 0, 0},
    {When::Any, 1362, 34, 51, 74, 20, 1, 0, 0},
    {When::Any, 1174, 102, 44, 32, 32, 1, 0, 0},
    {When::Any, 1363, 142, 51, 84, 20, 1, 0, 0},
    {When::Any, 1375, 7, 102, 23, 21, 1, 0, 0},
    {When::Any, 1365, 34, 103, 74, 20, 1, 0, 0},
    {When::Any, 1371, 115, 102, 23, 21, 1, 0, 0},
    {When::Any, 1366, 142, 103, 84, 20, 1, 0, 0},
    {When::Any, 1217, 5, 159, 58, 21, 1, 1, 0},
    {When::Any, 1217, 10, 110, 55, 21, 0, 1, 0},
    {When::Any, 1224, 69, 153, 32, 32, 1, 1, 0},
    {When::Any, 1224, 70, 102, 32, 32, 0, 1, 0},
    {When::Any, 1090, 101, 159, 55, 21, 1, 0, 0},
    {When::Any, 1320, 161, 159, 73, 21, 0, 0, 0},
    {When::Any, 1320, 158, 159, 64, 21, 1, 0, 0},
    {When::Any, 1180, 4, 78, 32, 32, 0, 0, 0},
    {When::Any, 1026, 29, 85, 30, 18, 0, 0, 0},
    {When::Any, 1181, 72, 78, 32, 32, 0, 0, 0},
    {When::Any, 1020, 97, 85, 30, 18, 0, 0, 0},
    {When::Any, 1182, 140, 78, 32, 32, 0, 0, 0},
    {When::Any, 1021, 165, 85, 30, 18, 0, 0, 0},
    {When::Any, 1087, 108, 109, 26, 23, 0, 0, 0},
    {When::Any, 1012, 138, 110, 74, 20, 0, 0, 0},
    {When::Any, 32825, 58, 140, 26, 24, 0, 0, 0},
    {When::Any, 32971, 13, 140, 35, 24, 0, 0, 0},
    {When::Any, 1579, 12, 78, 100, 17, 1, 1, 0},
    {When::Any, 1580, 120, 78, 100, 17, 1, 1, 0},
    {When::Any, 1579, 92, 142, 130, 17, 0, 1, 0},
    {When::Any, 1580, 92, 165, 130, 17, 0, 1, 0},
    {When::CompatOn, 1892, 7, 48, 24, 25, 1, 0, 1},
    {When::CompatOn, 1891, 125, 48, 24, 25, 1, 0, 1},
    {When::CompatOff, 1398, 7, 51, 23, 21, 1, 0, 1},
    {When::CompatOff, 1400, 125, 51, 23, 21, 1, 0, 1},
    {When::Any, 1362, 34, 51, 84, 20, 1, 0, 1},
    {When::Any, 1579, 12, 78, 100, 17, 1, 1, 1},
    {When::Any, 1363, 152, 51, 84, 20, 1, 0, 1},
    {When::Any, 1580, 130, 78, 100, 17, 1, 1, 1},
    {When::Any, 1375, 7, 102, 23, 21, 1, 0, 1},
    {When::Any, 1365, 34, 103, 84, 20, 1, 0, 1},
    {When::Any, 1371, 125, 102, 23, 21, 1, 0, 1},
    {When::Any, 1366, 152, 103, 84, 20, 1, 0, 1},
    {When::Any, 1217, 5, 159, 115, 21, 1, 1, 1},
    {When::Any, 1224, 135, 153, 32, 32, 1, 1, 1},
    {When::Any, 1090, 170, 159, 115, 21, 1, 0, 1},
    {When::Any, 1320, 290, 159, 115, 21, 1, 0, 1},
    {When::Any, 2087, 255, 51, 23, 23, 1, 1, 1},
    {When::Any, 2090, 280, 51, 23, 23, 1, 1, 1},
    {When::Any, 2091, 307, 51, 84, 23, 1, 1, 1},
    {When::Any, 2088, 276, 83, 32, 28, 1, 1, 1},
    {When::Any, 2089, 307, 86, 84, 20, 1, 1, 1},
    {When::Any, 2361, 241, 116, 23, 27, 1, 1, 1},
    {When::Any, 2093, 269, 116, 27, 27, 1, 1, 1},
    {When::Any, 2092, 300, 118, 94, 23, 1, 1, 1},
    {When::Any, 1217, 10, 110, 80, 23, 0, 1, 1},
    {When::Any, 1087, 100, 79, 26, 23, 0, 0, 1},
    {When::Any, 1012, 130, 82, 74, 20, 0, 0, 1},
    {When::Any, 1180, 0, 76, 32, 32, 0, 0, 1},
    {When::Any, 1026, 40, 83, 30, 18, 0, 0, 1},
    {When::Any, 1181, 205, 76, 32, 32, 0, 0, 1},
    {When::Any, 1020, 240, 83, 30, 18, 0, 0, 1},
    {When::Any, 1182, 205, 102, 32, 32, 0, 0, 1},
    {When::Any, 1021, 240, 109, 30, 18, 0, 0, 1},
    {When::Any, 1224, 113, 102, 32, 32, 0, 1, 1},
    {When::Any, 2087, 289, 82, 23, 23, 0, 1, 1},
    {When::Any, 2090, 314, 82, 23, 23, 0, 1, 1},
    {When::Any, 2091, 340, 82, 70, 23, 0, 1, 1},
    {When::Any, 2088, 305, 106, 32, 28, 0, 1, 1},
    {When::Any, 2089, 340, 110, 70, 20, 0, 1, 1},
    {When::Any, 2361, 262, 138, 23, 27, 0, 1, 1},
    {When::Any, 2093, 288, 138, 27, 27, 0, 1, 1},
    {When::Any, 2092, 320, 140, 94, 23, 0, 1, 1},
    {When::Any, 32971, 10, 140, 80, 24, 0, 0, 1},
    {When::Any, 32825, 105, 140, 26, 24, 0, 0, 1},
    {When::Any, 1579, 140, 142, 120, 17, 0, 1, 1},
    {When::Any, 1580, 140, 165, 130, 17, 0, 1, 1},
    {When::Any, 32824, 1, 2, 109, 30, 0, 1, 2},
    {When::Any, 32824, 1, 2, 105, 40, 1, 1, 2},
    {When::Any, 32827, 110, 2, 109, 30, 0, 1, 2},
    {When::Any, 32827, 106, 2, 105, 40, 1, 1, 2},
    {When::Any, 1421, 2, 36, 104, 24, 1, 1, 2},
    {When::Any, 1421, 2, 36, 108, 24, 0, 0, 2},
    {When::Any, 1126, 110, 36, 104, 24, 1, 1, 2},
    {When::Any, 1126, 112, 36, 106, 24, 0, 0, 2},
};

} // namespace

std::vector<CGuiParam> BuildCamCtrlLayoutTable(bool ktCompatibility)
{
    std::vector<CGuiParam> table;
    for (const Row& row : kRows) {
        if ((row.when == When::CompatOn && !ktCompatibility) || (row.when == When::CompatOff && ktCompatibility))
            continue;
        table.emplace_back(row.id, row.x, row.y, row.width, row.height, row.mode, row.flag, row.group);
    }
    return table;
}

const CGuiParam* FindCamCtrlLayoutRow(const std::vector<CGuiParam>& table, int id, int basicMode)
{
    for (const CGuiParam& row : table)
        if (row.m_nID == id && row.m_nFlag1 == basicMode)
            return &row;
    return nullptr;
}
