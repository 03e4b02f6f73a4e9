#include "foundation/OutputSizeParams.h"

namespace {

struct SizeRow {
    int type;
    int headerBytes;
    int divisor;
    int bytesPerPixel;
};

// 1 and 11 AVI, 4 JPEG, 3 and 6 BMP, 2 and 7 to 10 TIFF.
constexpr SizeRow kRows[] = {
    {1, 1048576, -1, 3}, {11, 1048576, -1, 1}, {4, 768, -1, 3}, {3, 14, 1, 3}, {6, 18, 1, 1},
    {2, 640, 1, 3},      {8, 640, 1, 2},       {7, 640, 1, 1},  {9, 640, 1, 2}, {10, 640, 1, 6},
};

const SizeRow* FindRow(int type)
{
    for (const SizeRow& row : kRows) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

} // namespace

bool GetOutputTypeSizeParams(int type, int& headerBytes, int& divisor, int& bytesPerPixel)
{
    const SizeRow* row = FindRow(type);
    if (!row)
        return false;
    headerBytes = row->headerBytes;
    divisor = row->divisor;
    bytesPerPixel = row->bytesPerPixel;
    return true;
}

int GetOutputTypeHeaderBytes(int type)
{
    const SizeRow* row = FindRow(type);
    return row ? row->headerBytes : 0;
}
