#pragma once

// What a report run is told of the test, and what it answers: kept apart
// from the run itself so that widget headers need not see its types.

#include <string>

struct ReportTestTexts {
    std::string date, number, name, type, project, comment;
};

struct ReportRunResult {
    enum class Outcome { Written, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    int pages = 0;
    int pagesFailed = 0;
    // For the user; empty when the run was written whole.
    std::string message;
};
