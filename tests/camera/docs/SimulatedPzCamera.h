#pragma once

// A PZ document bound to the simulated PZ camera (camsim/pz1.txt), and the
// table row of one operation over it: what reaches the camera and what the
// operation answers, after an optional arrangement of the camera.

#include "SimulatedV5Camera.h"

#include "camera/docs/CPZ1Doc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace camdoctest {

inline std::string PzFixture()
{
    return testing_support::TempDir::read(std::filesystem::path(std::getenv("VARIR_TEST_DATA")) / "camsim" /
                                          "pz1.txt");
}

// Extra fixture lines are added to (and override) the PZ camera's.
template <class Doc = CPZ1Doc>
struct SimulatedPzOf : SimulatedCameraOf<Doc> {
    explicit SimulatedPzOf(const std::string& extraFixture = std::string())
        : SimulatedCameraOf<Doc>(PzFixture() + "\n" + extraFixture)
    {
    }
};

template <class Sim>
struct PzWriteRow {
    const char* name;
    std::function<int(CPZ1Doc&)> operation;
    std::vector<std::string> written;
    int answer;
    std::function<void(Sim&)> arrange = {};
    // The answer with the camera not connected (nothing written then).
    std::optional<int> offline = {};
};

template <class Sim>
void PrintTo(const PzWriteRow<Sim>& row, std::ostream* out)
{
    *out << row.name;
}

// Runs the check on a fresh camera of its kind, arranged and then not
// connected: nothing may reach the camera.
template <class Sim>
void CheckOffline(const std::function<void(Sim&)>& arrange, const std::function<void(CPZ1Doc&)>& check)
{
    Sim sim;
    if (arrange)
        arrange(sim);
    sim.camera->SetConnected(false);
    sim.camera->ClearLog();
    check(sim.doc);
    EXPECT_TRUE(sim.camera->Writes().empty()) << "not connected";
}

// Runs the row on a fresh camera of its kind, and again on one that is not
// connected when the row says what the operation answers then.
template <class Sim>
void ExpectWrites(const PzWriteRow<Sim>& row)
{
    Sim sim;
    if (row.arrange)
        row.arrange(sim);
    sim.camera->ClearLog();
    EXPECT_EQ(row.operation(sim.doc), row.answer);
    EXPECT_EQ(sim.camera->Writes(), row.written);
    if (row.offline)
        CheckOffline<Sim>(row.arrange,
                          [&row](CPZ1Doc& doc) { EXPECT_EQ(row.operation(doc), *row.offline) << "not connected"; });
}

template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

} // namespace camdoctest
