#pragma once

// Saving and loading a PZ camera's luminance encoding table as a file on
// the side of the camera's state: the recorded images' table (3093) in
// READY, the next recording's (2093) otherwise. After a load the camera
// takes the new table only once its encoding is asserted as "TABLE" again.

#include <cstdint>
#include <functional>
#include <string>

class CPZ1Doc;

// What the transfer needs of the document.
struct PzLutTablePort {
    std::function<bool()> isReady;
    std::function<bool()> isView;
    // The encoding words of the next recording and of the recorded images.
    std::function<std::string()> recEncoding;
    std::function<std::string()> playEncoding;
    // Bind the piece hooks to the recording (true) or recorded side.
    std::function<void(bool recording)> selectReader;
    std::function<void(bool recording)> selectWriter;
    std::function<std::string(const std::string& request)> readPiece;
    std::function<int(const std::string& data)> writePiece;
    // 1 when the camera took the text.
    std::function<int(int32_t id, const std::string& text)> setParamText;
};

PzLutTablePort PzLutTablePortOf(CPZ1Doc& doc);

// A failed save or load says why in error (see PzLutTransfer.h). A load
// whose encoding the camera refuses to assert again fails too: the camera
// kept its old table.
bool SavePzLutTable(const PzLutTablePort& port, const std::string& path, std::string& error);
bool LoadPzLutTable(const PzLutTablePort& port, const std::string& path, std::string& error);
