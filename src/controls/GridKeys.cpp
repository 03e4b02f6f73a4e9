#include "controls/GridKeys.h"

namespace controls {

GridCell GridKeyMove(GridCell cell, GridKey key, const GridShape& shape)
{
    switch (key) {
    case GridKey::Left:
        if (cell.column > (shape.headerColumn ? 1 : 0))
            --cell.column;
        break;
    case GridKey::Right:
        if (cell.column < shape.lastColumn)
            ++cell.column;
        break;
    case GridKey::Up:
        if (cell.row > 0)
            --cell.row;
        break;
    case GridKey::Down:
        if (cell.row < shape.rowCount - 1)
            ++cell.row;
        break;
    case GridKey::Other:
        break;
    }
    return cell;
}

} // namespace controls
