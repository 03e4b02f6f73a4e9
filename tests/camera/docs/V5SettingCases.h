#pragma once

// Table rows for the SDK-v5 document's getters and setters over a simulated
// camera: a setter row says what reaches the camera ("id=text" each, none
// when nothing may) and the answer; a getter row the text read. Each row may
// arrange the camera first: offline, without play data, monochrome, or with
// one parameter refused.

#include "SimulatedV5Camera.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace camdoctest {

using Arrange = std::function<void(SimulatedV5Camera&)>;

struct SetterRow {
    const char* name;
    std::function<int(CSarnV5Doc&)> operation;
    std::vector<std::string> written;
    int answer;
    Arrange arrange = {};
};

struct GetterRow {
    const char* name;
    std::function<std::string(CSarnV5Doc&)> getter;
    std::string text;
    Arrange arrange = {};
};

// A failing row is named by its words.
inline void PrintTo(const SetterRow& row, std::ostream* out) { *out << row.name; }
inline void PrintTo(const GetterRow& row, std::ostream* out) { *out << row.name; }

inline void Offline(SimulatedV5Camera& sim) { sim.camera->SetConnected(false); }
inline void NoPlayData(SimulatedV5Camera& sim) { sim.camera->SetText(3501, "1"); }
inline void Monochrome(SimulatedV5Camera& sim) { *sim.doc.GetRecColorType() = "BW"; }
// The camera refuses every write of the id.
inline Arrange Refused(int16_t id)
{
    return [id](SimulatedV5Camera& sim) { sim.camera->Refuse(id, 105); };
}
// The camera holds text for the id.
inline Arrange Holds(int16_t id, std::string text)
{
    return [id, text](SimulatedV5Camera& sim) { sim.camera->SetText(id, text); };
}

inline void CheckSetterRow(const SetterRow& row)
{
    SimulatedV5Camera sim;
    if (row.arrange)
        row.arrange(sim);
    sim.camera->ClearLog();
    EXPECT_EQ(row.operation(sim.doc), row.answer);
    EXPECT_EQ(sim.camera->Writes(), row.written);
}

inline void CheckGetterRow(const GetterRow& row)
{
    SimulatedV5Camera sim;
    if (row.arrange)
        row.arrange(sim);
    EXPECT_EQ(row.getter(sim.doc), row.text);
}

inline std::string RowName(const char* name)
{
    return testing_support::CaseName(name);
}

} // namespace camdoctest
