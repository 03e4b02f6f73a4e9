#pragma once

// Answers message boxes without showing them, for tests: while an object
// lives it is the presenter; it records every box asked and gives the queued
// answers in order, then the box's default button.

#include "platform/app/MessageBox.h"

#include <deque>
#include <initializer_list>
#include <vector>

namespace ui {

class MessageBoxAnswers : public MessageBoxPresenter {
public:
    explicit MessageBoxAnswers(std::initializer_list<int> answers = {})
        : answers_(answers), previous_(SetMessageBoxPresenter(this))
    {
    }
    ~MessageBoxAnswers() override { SetMessageBoxPresenter(previous_); }
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

    void Push(int answer) { answers_.push_back(answer); }

    // Every box asked so far, oldest first.
    const std::vector<MessageBoxRequest>& Asked() const { return asked_; }

    int Show(const MessageBoxRequest& request) override
    {
        asked_.push_back(request);
        if (answers_.empty())
            return MessageBoxDefaultAnswer(request.type);
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

private:
    std::deque<int> answers_;
    std::vector<MessageBoxRequest> asked_;
    MessageBoxPresenter* previous_;
};

} // namespace ui
