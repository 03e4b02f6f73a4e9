// The road of a command built from the active frame, with handlers and
// rules that decline and pass the command on.

#include "platform/app/CommandRoute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::CommandRoute;
using ui::CommandTarget;
using ui::CommandUpdate;

constexpr uint32_t kId = 33016;

// Six targets of a frame road and a dialog, each logging what ran.
struct Frame {
    CommandTarget view, document, documentTemplate, childFrame, mainFrame, application, dialog;
    std::vector<std::string> log;

    ui::FrameRoute Parts()
    {
        return {&view, &document, &documentTemplate, &childFrame, &mainFrame, &application};
    }
    std::vector<std::pair<CommandTarget*, const char*>> Named()
    {
        return {{&view, "view"},         {&document, "document"},   {&documentTemplate, "template"},
                {&childFrame, "child"},  {&mainFrame, "main"},      {&application, "application"}};
    }
    // A handler that logs and takes the command, or declines it.
    void Handle(CommandTarget& t, const char* name, bool takes)
    {
        t.MapCommandOrDecline(kId, [this, name, takes] {
            log.push_back(std::string(name) + (takes ? "" : " declined"));
            return takes;
        });
    }
};

TEST(FrameRoute, OrderIsViewDocumentTemplateChildMainApplication)
{
    Frame f;
    std::vector<CommandTarget*> expected;
    for (auto [target, name] : f.Named())
        expected.push_back(target);
    EXPECT_EQ(f.Parts().Route().Targets(), expected);

    // Absent parts leave gaps that close up: no document open.
    ui::FrameRoute noChild{nullptr, nullptr, nullptr, nullptr, &f.mainFrame, &f.application};
    EXPECT_EQ(noChild.Route().Targets(), (std::vector<CommandTarget*>{&f.mainFrame, &f.application}));
}

TEST(FrameRoute, DecliningHandlersPassTheCommandOn)
{
    // Per target: 0 no handler, 1 takes it, 2 declines.
    struct Case {
        const char* name;
        std::vector<int> handlers; // view .. application
        std::vector<std::string> log;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"view takes it", {1, 1, 1, 1, 1, 1}, {"view"}, true},
        {"view declines, document takes it", {2, 1, 0, 0, 0, 0}, {"view declined", "document"}, true},
        {"template after document", {0, 2, 1, 1, 0, 0}, {"document declined", "template"}, true},
        {"everyone declines", {2, 2, 2, 2, 2, 2},
         {"view declined", "document declined", "template declined", "child declined", "main declined",
          "application declined"},
         false},
        {"only the application", {0, 0, 0, 0, 0, 1}, {"application"}, true},
    };
    for (const Case& c : cases) {
        Frame f;
        const auto named = f.Named();
        for (size_t i = 0; i < named.size(); ++i)
            if (c.handlers[i] != 0)
                f.Handle(*named[i].first, named[i].second, c.handlers[i] == 1);
        EXPECT_EQ(f.Parts().Route().Execute(kId), c.taken) << c.name;
        EXPECT_EQ(f.log, c.log) << c.name;
    }
}

TEST(FrameRoute, AnUpdateRuleMayLeaveTheDecisionToLaterTargets)
{
    Frame f;
    f.Handle(f.application, "application", true);
    // The view sets a check mark but lets the child frame decide the rest.
    f.view.MapUpdate(kId, [](CommandUpdate& u) {
        u.SetCheck(1);
        u.ContinueRouting();
    });
    f.childFrame.MapUpdate(kId, [](CommandUpdate& u) { u.Enable(false); });
    f.mainFrame.MapUpdate(kId, [](CommandUpdate& u) { u.Enable(true); });
    CommandUpdate update(kId);
    f.Parts().Route().Update(update);
    EXPECT_EQ(update.Check(), 1);
    EXPECT_EQ(update.Enabled(), false);
    EXPECT_FALSE(update.ContinuesRouting());
    EXPECT_FALSE(f.Parts().Route().Execute(kId));
    EXPECT_TRUE(f.log.empty());
}

TEST(DialogRoute, TheDialogFirstThenItsOwnersRoad)
{
    Frame f;
    f.Handle(f.mainFrame, "main", true);
    const CommandRoute route = ui::DialogRoute(&f.dialog, f.Parts().Route());
    ASSERT_EQ(route.Targets().size(), 7u);
    EXPECT_EQ(route.Targets().front(), &f.dialog);
    EXPECT_EQ(route.Targets().back(), &f.application);
    EXPECT_TRUE(route.Execute(kId));
    EXPECT_EQ(f.log, std::vector<std::string>{"main"});

    // A dialog declining its own command leaves it to the owner.
    f.log.clear();
    f.Handle(f.dialog, "dialog", false);
    EXPECT_TRUE(route.Execute(kId));
    EXPECT_EQ(f.log, (std::vector<std::string>{"dialog declined", "main"}));
}

TEST(CommandRoute, ATargetIsOnTheRoadOnce)
{
    Frame f;
    int runs = 0;
    f.view.MapCommandOrDecline(kId, [&] {
        ++runs;
        return false;
    });
    // A view standing for its own document too.
    const CommandRoute route{&f.view, &f.view, &f.application};
    EXPECT_EQ(route.Targets().size(), 2u);
    EXPECT_FALSE(route.Execute(kId));
    EXPECT_EQ(runs, 1);
    f.Handle(f.application, "application", true);
    EXPECT_TRUE(route.Execute(kId));
    EXPECT_EQ(runs, 2);
}

} // namespace
