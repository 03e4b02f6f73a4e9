#include "platform/app/ViewList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct LoggingView : ui::DocumentView {
    LoggingView(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void OnUpdate(ui::DocumentView* sender, intptr_t hint, void*) override
    {
        log.push_back(name + ":" + std::to_string(hint) + (sender ? "+sender" : ""));
        if (onUpdate)
            onUpdate();
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> onUpdate;
};

TEST(ViewList, UpdateSkipsTheSenderAndCopesWithViewsLeavingMeanwhile)
{
    std::vector<std::string> log;
    LoggingView a("a", log), b("b", log), c("c", log);
    ui::ViewList views;
    views.AddView(&a);
    views.AddView(&b);
    views.AddView(&a); // listed once
    views.AddView(&c);
    ASSERT_EQ(views.ViewCount(), 3u);
    EXPECT_EQ(views.View(1), &b);
    EXPECT_EQ(views.View(3), nullptr);

    views.UpdateAllViews(&b, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7+sender", "c:7+sender"}));

    // A view whose frame closes while it is told removes a later view: that
    // one must not be told (it may be gone).
    log.clear();
    a.onUpdate = [&] { views.RemoveView(&c); };
    views.UpdateAllViews();
    EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0"}));
    EXPECT_EQ(views.ViewCount(), 2u);
}

} // namespace
