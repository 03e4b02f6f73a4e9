// The luminance encoding table between a PZ camera and a text file: the
// pieces asked and written, the file the save leaves (or does not), the
// files the load refuses, and what the camera is sent when a piece fails.

#include "SimulatedPzCamera.h"

#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/PzLutTableFile.h"
#include "camera/docs/PzLutTransfer.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::TempDir;

using SimulatedPz = camdoctest::SimulatedPzOf<>;

// The camera's data text of piece `start` whose value i reads value(start + i).
std::string PieceText(int start, int count, const std::function<std::string(int)>& value)
{
    std::string text = std::to_string(start) + "," + std::to_string(count) + ",";
    for (int i = 0; i < count; ++i)
        text += value(start + i) + " ";
    return text;
}

std::string Index(int i) { return std::to_string(i % 1000); }

// A file of `declared` on its first line and `lines` values.
std::string LutFileText(const std::string& declared, int lines)
{
    std::string text = declared + "\n";
    for (int i = 0; i < lines; ++i)
        text += Index(i) + "\n";
    return text;
}

// The camera answers every piece of parameter id with its indexes.
void AnswerPieces(SimulatedPz& sim, int16_t id)
{
    for (const CLutDataTable& piece : LutPieceRequests())
        sim.camera->SetQueryAnswer(id, piece.RequestText(), PieceText(piece.Start, piece.Count, Index));
}

TEST(PzLutPieces, RequestsCoverTheTableIn32PiecesOf128)
{
    const std::vector<CLutDataTable> pieces = LutPieceRequests();
    ASSERT_EQ(pieces.size(), 32u);
    EXPECT_EQ(pieces.front().RequestText(), "0,128");
    EXPECT_EQ(pieces.back().RequestText(), "3968,128");
    CLutDataTable sevens = pieces.front();
    sevens.Values.assign(128, "7");
    std::string expected = "0,128,";
    for (int i = 0; i < 128; ++i)
        expected += "7 ";
    EXPECT_EQ(sevens.ToString(), expected);
}

TEST(PzLutFiles, TableRoundTripsThroughTheFileOnTheSideOfTheState)
{
    const struct {
        const char* status;
        int16_t piece;    // the parameter carrying the pieces
        int16_t encoding; // and the encoding switched to the loaded table
    } cases[] = {{"VIEW", 2093, 2064}, {"READY", 3093, 3064}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        TempDir dir;
        const std::string path = (dir / "table.txt").string();
        SimulatedPz sim;
        sim.doc.SetStatusText(c.status);
        sim.camera->SetText(3501, "0");
        sim.camera->SetText(c.encoding, "TABLE");
        AnswerPieces(sim, c.piece);
        std::string error;
        ASSERT_TRUE(SavePzLutTable(PzLutTablePortOf(sim.doc), path, error)) << error;
        const std::string saved = TempDir::read(path);
        EXPECT_EQ(saved, LutFileText("4096", 4096)) << "4097 lines: the count, then every value";

        // The camera forgets its table; the file gives it back piece by piece.
        sim.camera->SetText(c.piece, "");
        sim.camera->ClearLog();
        ASSERT_TRUE(LoadPzLutTable(PzLutTablePortOf(sim.doc), path, error)) << error;
        const std::vector<std::string> writes = sim.camera->Writes();
        ASSERT_EQ(writes.size(), 33u);
        EXPECT_EQ(writes.front(), std::to_string(c.piece) + "=" + PieceText(0, 128, Index));
        EXPECT_EQ(writes[31], std::to_string(c.piece) + "=" + PieceText(3968, 128, Index));
        EXPECT_EQ(writes.back(), std::to_string(c.encoding) + "=TABLE") << "asserted although unchanged";
    }
}

TEST(PzLutFiles, AnotherEncodingIsNotSwitchedToTheTable)
{
    TempDir dir;
    const std::string path = dir.write("table.txt", LutFileText("4096", 4096)).string();
    SimulatedPz sim;
    sim.doc.SetStatusText("VIEW");
    sim.camera->SetText(2064, "LINEAR");
    std::string error;
    ASSERT_TRUE(LoadPzLutTable(PzLutTablePortOf(sim.doc), path, error));
    const std::vector<std::string> writes = sim.camera->Writes();
    ASSERT_EQ(writes.size(), 32u);
    EXPECT_EQ(writes.back().rfind("2093=3968,128,", 0), 0u);
}

TEST(PzLutFiles, FilesWithAnotherCountWriteNothing)
{
    const struct {
        const char* name;
        std::string text;
        bool loads;
    } cases[] = {
        {"Exact", LutFileText("4096", 4096), true},
        {"ExtraLinesIgnored", LutFileText("4096", 4100), true},
        {"Declares4095", LutFileText("4095", 4096), false},
        {"Declares4097", LutFileText("4097", 4097), false},
        {"LinesMissing", LutFileText("4096", 4095), false},
        {"NoCount", LutFileText("x", 4096), false},
        {"Empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.write("table.txt", c.text).string();
        int writes = 0;
        std::string error;
        EXPECT_EQ(LoadLutPieces(path, [&](const std::string&) { return ++writes, 1; }, error), c.loads);
        EXPECT_EQ(writes, c.loads ? 32 : 0);
        EXPECT_EQ(error, c.loads ? "" : win::LoadStringText(IDS_LUT_COUNT));
    }
    std::string error;
    EXPECT_FALSE(LoadLutPieces("/nonexistent/table.txt", [](const std::string&) { return 1; }, error));
    EXPECT_FALSE(error.empty());
}

TEST(PzLutFiles, EmptyLineIsAnEmptyValue)
{
    TempDir dir;
    std::string text = "4096\n\n" + LutFileText("", 4095).substr(1);
    const std::string path = dir.write("table.txt", text).string();
    std::vector<std::string> pieces;
    std::string error;
    ASSERT_TRUE(LoadLutPieces(path, [&](const std::string& data) { return pieces.push_back(data), 1; }, error));
    EXPECT_EQ(pieces.front().rfind("0,128, 0 1 ", 0), 0u);
}

TEST(PzLutFiles, RefusedPieceStopsTheLoadAndTheTableIsNotSwitchedOn)
{
    TempDir dir;
    const std::string path = dir.write("table.txt", LutFileText("4096", 4096)).string();
    std::vector<std::string> sent;
    std::string error;
    EXPECT_FALSE(LoadLutPieces(
        path, [&](const std::string& data) { return sent.push_back(data), sent.size() == 6 ? 0 : 1; }, error));
    EXPECT_EQ(sent.size(), 6u) << "nothing after the refused piece";
    EXPECT_NE(error.find("640"), std::string::npos) << error;

    // The document: the refusal is told and "TABLE" is not asserted.
    SimulatedPz sim;
    sim.doc.SetStatusText("VIEW");
    sim.camera->SetText(2064, "TABLE");
    sim.camera->Refuse(2093, 105);
    EXPECT_FALSE(LoadPzLutTable(PzLutTablePortOf(sim.doc), path, error));
    EXPECT_EQ(sim.camera->Writes().size(), 1u);
    EXPECT_EQ(error, win::FormatString(win::LoadStringText(camera::IDS_LUT_PIECE_WRITE_FAILED).c_str(), 0));
}

TEST(PzLutFiles, BadPieceFailsTheSaveAndLeavesNoFile)
{
    const struct {
        const char* name;
        std::string answer; // of the fourth piece (start 384)
    } cases[] = {
        {"NotThreeParts", "384,128"},
        {"TooFewValues", PieceText(384, 127, Index)},
        {"TooManyValues", PieceText(384, 129, Index)},
        {"Offline", "---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string fresh = (dir / "fresh.txt").string();
        const std::string kept = dir.write("kept.txt", "the earlier table\n").string();
        const auto answerOf = [&](const std::string& request) {
            return request == "384,128" ? c.answer : PieceText(std::atoi(request.c_str()), 128, Index);
        };
        std::string error;
        EXPECT_FALSE(SaveLutPieces(fresh, answerOf, error));
        EXPECT_EQ(error, win::FormatString(win::LoadStringText(camera::IDS_LUT_PIECE_READ_FAILED).c_str(), 384));
        EXPECT_FALSE(SaveLutPieces(kept, answerOf, error));
        EXPECT_FALSE(std::filesystem::exists(fresh));
        EXPECT_EQ(TempDir::read(kept), "the earlier table\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
    }
}

TEST(PzLutFiles, UnwritableFolderIsReportedWithoutAskingTheCamera)
{
    int asked = 0;
    std::string error;
    EXPECT_FALSE(SaveLutPieces("/nonexistent/folder/table.txt", [&](const std::string&) { return ++asked, ""; },
                               error));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(error.empty());
}

} // namespace

// Every piece taken, but the camera refuses to switch to the table: the load
// failed, and says so, on either side.
TEST(PzLutFiles, RefusedTableSwitchFailsTheLoad)
{
    const struct {
        const char* status;
        int16_t encoding;
    } cases[] = {{"VIEW", 2064}, {"READY", 3064}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        TempDir dir;
        const std::string path = dir.write("table.txt", LutFileText("4096", 4096)).string();
        SimulatedPz sim;
        sim.doc.SetStatusText(c.status);
        sim.camera->SetText(3501, "0");
        sim.camera->SetText(c.encoding, "TABLE");
        sim.camera->Refuse(c.encoding, 105);
        std::string error;
        EXPECT_FALSE(LoadPzLutTable(PzLutTablePortOf(sim.doc), path, error));
        EXPECT_EQ(error, win::LoadStringText(camera::IDS_LUT_TABLE_NOT_TAKEN));
    }
}
