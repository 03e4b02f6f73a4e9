#include "camera/docs/PzLutTransfer.h"

#include "docview/GraphExportFiles.h"
#include "platform/win/Format.h"
#include "platform/win/StagedFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cerrno>
#include <cstring>

std::vector<CLutDataTable> LutPieceRequests()
{
    std::vector<CLutDataTable> pieces(kLutPieceCount);
    for (int i = 0; i < kLutPieceCount; ++i) {
        pieces[static_cast<size_t>(i)].Start = i * kLutPieceLength;
        pieces[static_cast<size_t>(i)].Count = kLutPieceLength;
    }
    return pieces;
}

bool SaveLutPieces(const std::string& path, const std::function<std::string(const std::string& request)>& readPiece,
                   std::string& error)
{
    error.clear();
    win::StagedFile file(path);
    if (!file.IsOpen()) {
        error = std::strerror(errno);
        return false;
    }
    const std::vector<CLutDataTable> requests = LutPieceRequests();
    std::string text = win::FormatString("%d\n", kLutPieceCount * kLutPieceLength);
    for (const CLutDataTable& request : requests) {
        CLutDataTable answer;
        if (!answer.Parse(readPiece(request.RequestText())) ||
            answer.Values.size() != static_cast<size_t>(request.Count)) {
            error = win::FormatString(win::LoadStringText(camera::IDS_LUT_PIECE_READ_FAILED).c_str(), request.Start);
            file.Discard();
            return false;
        }
        for (const std::string& value : answer.Values)
            text += value + "\n";
    }
    if (!file.Write(text.data(), text.size()) || !file.Commit()) {
        error = std::strerror(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

bool LoadLutPieces(const std::string& path, const std::function<int(const std::string& data)>& writePiece,
                   std::string& error)
{
    std::vector<CLutDataTable> pieces;
    if (!LoadLuminanceTable(pieces, error, path))
        return false;
    for (const CLutDataTable& piece : pieces) {
        if (writePiece(piece.ToString()) != 1) {
            error = win::FormatString(win::LoadStringText(camera::IDS_LUT_PIECE_WRITE_FAILED).c_str(), piece.Start);
            return false;
        }
    }
    return true;
}
