#pragma once

// Records the notices a list sends its parent, optionally answering them.

#include "controls/ui/ListCtrl.h"

#include <functional>
#include <vector>

class NoticeLog {
public:
    explicit NoticeLog(ListCtrl& list)
    {
        QObject::connect(&list, &ListCtrl::listNotice, &list, [this](controls::ListNotice& n) {
            if (answer)
                answer(n);
            notices.push_back(n);
        });
    }

    std::vector<controls::ListNotice> Of(uint32_t message) const
    {
        std::vector<controls::ListNotice> found;
        for (const auto& n : notices)
            if (n.message == message)
                found.push_back(n);
        return found;
    }

    std::vector<controls::ListNotice> notices;
    std::function<void(controls::ListNotice&)> answer;
};
