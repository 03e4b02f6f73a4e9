#include "controls/ParamBarLayout.h"

const ParamBarControls& ParamStripControls()
{
    static const ParamBarControls controls{132,
                                   1883,
                                   1883,
                                   {1361, 1362, 1398, 1400, 1363, 1364, 1375, 1365, 1367, 1369, 1368, 1371, 1366},
                                   {{201, 1375}, {214, 1371}, {200, 1398}, {263, 1400}}};
    return controls;
}

const ParamBarControls& ParamPanelControls()
{
    static const ParamBarControls controls{376,
                                   1884,
                                   1885,
                                   {1352, 1353, 1354, 1397, 1399, 1372, 1355, 1374, 1356, 1358, 1360, 1359, 1370,
                                    1357, 1567, 1780, 1927, 1569, 1570, 1581, 1579, 1580, 1571, 1799, 2330, 2347},
                                   {{201, 1374}, {214, 1370}, {205, 1372}, {415, 1581}, {200, 1397}, {263, 1399},
                                    {490, 1799}, {1350, 2330}, {491, 2347}}};
    return controls;
}

std::optional<ParamPanelLayout> ParamPanelLayoutFor(int kind)
{
    static const std::map<int, ParamPanelLayout> layouts{
        {0, {true, false}}, // camera child frame base
        {1, {true, true}},  // PZ camera family
        {2, {false, false}}, // X9 camera family
    };
    const auto it = layouts.find(kind);
    if (it == layouts.end())
        return std::nullopt;
    return it->second;
}
