// Hooks on a window: chain order, removal, the window going away.

#include "controls/ui/MsgHook.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <memory>
#include <string>

namespace {

std::string seen;

class Watch : public QWidget {
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            seen += "window;";
        return QWidget::event(e);
    }
};

class NamedHook : public CMsgHook {
public:
    NamedHook(std::string name, bool swallow = false) : name_(std::move(name)), swallow_(swallow) {}
    bool WindowProc(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            seen += name_ + ";";
            if (swallow_)
                return true;
            return CMsgHook::WindowProc(e);
        }
        return CMsgHook::WindowProc(e);
    }

private:
    std::string name_;
    bool swallow_;
};

void Send(QWidget& w)
{
    seen.clear();
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&w, &e);
}

TEST(MsgHook, NewestFirstThenOlderThenTheWindow)
{
    Watch w;
    NamedHook older("older"), newer("newer");
    older.HookWindow(&w);
    newer.HookWindow(&w);
    Send(w);
    EXPECT_EQ(seen, "newer;older;window;");
    EXPECT_EQ(CMsgHookMap::GetHookMap().Lookup(&w), &newer);
}

TEST(MsgHook, ASwallowingHookStopsTheChain)
{
    Watch w;
    NamedHook older("older"), newer("newer", true);
    older.HookWindow(&w);
    newer.HookWindow(&w);
    Send(w);
    EXPECT_EQ(seen, "newer;");
}

TEST(MsgHook, RemovingHooksKeepsTheRestAndTheLastRestoresTheWindow)
{
    Watch w;
    NamedHook a("a"), b("b"), c("c");
    a.HookWindow(&w);
    b.HookWindow(&w);
    c.HookWindow(&w);
    b.HookWindow(nullptr); // from the middle
    Send(w);
    EXPECT_EQ(seen, "c;a;window;");
    c.HookWindow(nullptr); // the newest
    Send(w);
    EXPECT_EQ(seen, "a;window;");
    a.HookWindow(nullptr);
    Send(w);
    EXPECT_EQ(seen, "window;");
    EXPECT_FALSE(CMsgHookMap::GetHookMap().HasWindow(&w));
    EXPECT_FALSE(a.IsHooked());
}

TEST(MsgHook, DestroyedWindowUnhooksEveryHook)
{
    NamedHook a("a"), b("b");
    auto w = std::make_unique<Watch>();
    QWidget* key = w.get();
    a.HookWindow(w.get());
    b.HookWindow(w.get());
    w.reset();
    EXPECT_FALSE(a.IsHooked());
    EXPECT_FALSE(b.IsHooked());
    EXPECT_FALSE(CMsgHookMap::GetHookMap().HasWindow(key));
}

TEST(MsgHook, DefaultHandsTheCurrentEventDownFromTheHook)
{
    class Deferring : public CMsgHook {
    public:
        bool WindowProc(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return CMsgHook::WindowProc(e);
            seen += "deferring;";
            return Default();
        }
    };
    Watch w;
    NamedHook older("older");
    Deferring newer;
    older.HookWindow(&w);
    newer.HookWindow(&w);
    Send(w);
    EXPECT_EQ(seen, "deferring;older;window;");
    EXPECT_FALSE(newer.Default()); // no event being dispatched
}

TEST(PalMsgHandler, IsAPassThroughHook)
{
    Watch w;
    CPalMsgHandler palette;
    const QList<QRgb> colours{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    palette.Install(&w, &colours);
    EXPECT_TRUE(palette.IsHooked());
    Send(w);
    EXPECT_EQ(seen, "window;");
    EXPECT_EQ(palette.DoRealizePalette(win::TRUE), 0);
    EXPECT_TRUE(palette.OnQueryNewPalette());
}

} // namespace
