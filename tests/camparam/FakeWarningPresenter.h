#pragma once

// Answers the frame-size checks' confirmation boxes from a script and keeps
// every box it was shown.

#include "camparam/FszWarningPresenter.h"

#include <deque>
#include <vector>

class FakeWarningPresenter : public FszWarningPresenter {
public:
    std::deque<int> answers; // 1: first button, 2: second; 2 once the script runs out
    std::vector<FszWarningBox> shown;

    int Show(const FszWarningBox& box) override
    {
        shown.push_back(box);
        if (answers.empty())
            return 2;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
