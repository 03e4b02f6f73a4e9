#pragma once

// The luminance encoding table of the PZ cameras between the camera and a
// text file: 4096 values in 32 pieces of 128, each piece one data text of
// the camera ("start,count,v v v ... "). The file holds the value count on
// its first line, then one value per line, as the camera gave them.

#include "camparam/LutParams.h"

#include <functional>
#include <string>
#include <vector>

inline constexpr int kLutPieceCount = 32;
inline constexpr int kLutPieceLength = 128;

// The 32 requests: start 0, 128, ... 3968, count 128 each.
std::vector<CLutDataTable> LutPieceRequests();

// Asks the camera for each piece and writes the file under a temporary
// name, renamed over path only once every piece came back whole: a piece
// the camera answers without exactly its count of values fails the save
// (error names its first entry) and leaves no file and an existing one as
// it was. A file that cannot be written gives its own message.
bool SaveLutPieces(const std::string& path, const std::function<std::string(const std::string& request)>& readPiece,
                   std::string& error);

// Reads the file with the table reader and writes the pieces in order; the
// first piece the camera refuses (an answer other than 1) stops the load
// and error names its first entry. A file the reader refuses writes
// nothing.
bool LoadLutPieces(const std::string& path, const std::function<int(const std::string& data)>& writePiece,
                   std::string& error);
