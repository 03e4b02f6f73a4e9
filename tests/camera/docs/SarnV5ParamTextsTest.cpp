// The parameter texts of an SDK-v5 document without a camera: offline
// answers, the refresh request, and compare before set.

#include "camera/docs/SarnV5ParamTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct FakeCamera {
    bool connected = true;
    std::map<int32_t, std::string> texts{{2020, "0dB"}, {1093, "old"}};
    std::vector<std::string> log;
    int writeAnswer = 1;
    bool playData = true;
    bool monochrome = false;

    SarnV5ParamTexts::Port Port()
    {
        SarnV5ParamTexts::Port port;
        port.connected = [this] { return connected; };
        port.read = [this](int32_t id) { return texts[id]; };
        port.request = [this](int32_t id) {
            log.push_back("ask " + std::to_string(id));
            if (id == 1093)
                texts[id] = "new";
        };
        port.write = [this](int32_t id, const std::string& text) {
            log.push_back(std::to_string(id) + "=" + text);
            return writeAnswer;
        };
        port.playDataUnavailable = [this] { return !connected || !playData; };
        port.monochrome = [this] { return monochrome; };
        port.number = [this](int32_t id) { return static_cast<int32_t>(std::strtol(texts[id].c_str(), nullptr, 10)); };
        return port;
    }
};

struct WriteCase {
    const char* name;
    bool connected;
    int (SarnV5ParamTexts::*write)(int32_t, const std::string&) const;
    const char* text;
    int writeAnswer;
    int answer;
    std::vector<std::string> log;
};

TEST(SarnV5ParamTexts, WritesOnlyWhatTheCameraDoesNotHold)
{
    using T = SarnV5ParamTexts;
    const WriteCase cases[] = {
        {"equal text", true, &T::SetIfChanged, "0dB", 0, 1, {}},
        {"changed text", true, &T::SetIfChanged, "12dB", 1, 1, {"2020=12dB"}},
        {"refused text answers the camera's refusal", true, &T::SetIfChanged, "12dB", 0, 0, {"2020=12dB"}},
        // Offline the held text is stale: the plain write still goes out.
        {"offline, equal text", false, &T::SetIfChanged, "0dB", 0, 0, {"2020=0dB"}},
        {"guarded, offline", false, &T::GuardedSetIfChanged, "12dB", 1, 0, {}},
        {"guarded, equal text", true, &T::GuardedSetIfChanged, "0dB", 0, 1, {}},
        {"guarded, changed text", true, &T::GuardedSetIfChanged, "12dB", 1, 1, {"2020=12dB"}},
        {"three words, invalid record", true, &T::WriteThreeWords, "", 1, 0, {}},
        {"three words, changed", true, &T::WriteThreeWords, "A B C", 1, 1, {"2020=A B C"}},
        {"three words, equal", true, &T::WriteThreeWords, "0dB", 0, 1, {}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCamera camera;
        camera.connected = c.connected;
        camera.writeAnswer = c.writeAnswer;
        const SarnV5ParamTexts texts(camera.Port());
        EXPECT_EQ((texts.*c.write)(2020, c.text), c.answer);
        EXPECT_EQ(camera.log, c.log);
    }
}

TEST(SarnV5ParamTexts, ReadsAnswerTheOfflineTextAndAskAfreshOnlyWhenTold)
{
    FakeCamera camera;
    const SarnV5ParamTexts texts(camera.Port());
    EXPECT_EQ(texts.Plain(1093, "---"), "old");
    EXPECT_EQ(texts.Fresh(1093, false, "---"), "old");
    EXPECT_TRUE(camera.log.empty());
    EXPECT_EQ(texts.Fresh(1093, true, "---"), "new");
    EXPECT_EQ(camera.log, std::vector<std::string>{"ask 1093"});
    EXPECT_TRUE(texts.Has(1093));
    EXPECT_FALSE(texts.Has(555)) << "an empty text is no text";

    camera.connected = false;
    camera.log.clear();
    EXPECT_EQ(texts.Plain(1093, "---"), "---");
    EXPECT_EQ(texts.Fresh(1093, true, ""), "");
    EXPECT_FALSE(texts.Has(1093));
    EXPECT_TRUE(camera.log.empty()) << "nothing is asked of a camera that is not there";
}

// The camera's state a rule is read or written in.
enum class State { Offline, NoPlayData, Connected, Monochrome };

struct ReadCase {
    SarnV5ParamTexts::Read rule;
    State state;
    const char* held;
    const char* answer;
};

TEST(SarnV5ParamTexts, EachReadRuleAnswersByTheCameraState)
{
    using R = SarnV5ParamTexts::Read;
    using S = State;
    // "base" is the offline answer; an empty held text stays empty.
    const ReadCase cases[] = {
        {R::Plain, S::Offline, " x ", "base"},
        {R::Plain, S::Connected, " x ", " x "},
        {R::Always, S::Offline, "x", "x"},
        {R::Trimmed, S::Connected, "  OFF ", "OFF"},
        {R::Trimmed, S::Offline, "  OFF ", "base"},
        {R::Bits, S::Connected, "12", "12bit"},
        {R::Bits, S::Offline, "12", "base"},
        {R::Number, S::Connected, "42 frames", "42"},
        {R::Number, S::Connected, "", "0"},
        {R::Number, S::Offline, "42", "base"},
        {R::KneeWord, S::Connected, "NORMAL", "ON"},
        {R::KneeWord, S::Connected, "OFF", "OFF"},
        {R::KneeWord, S::Offline, "NORMAL", "base"},
        {R::EnhanceWord, S::Connected, "MID", "NORMAL"},
        {R::EnhanceWord, S::Connected, "HIGH", "HIGH"},
        {R::AutoWord, S::Connected, "ON", "AUTO"},
        {R::AutoWord, S::Connected, "OFF", "OFF"},
        {R::AutoWord, S::Offline, "ON", "base"},
        {R::Played, S::Connected, "x", "x"},
        {R::Played, S::NoPlayData, "x", ""},
        {R::Played, S::Offline, "x", "base"},
        {R::Recorded, S::Connected, "x", "x"},
        {R::Recorded, S::NoPlayData, "x", "base"},
        {R::Recorded, S::Offline, "x", "base"},
        {R::InColour, S::Connected, "x", "x"},
        {R::InColour, S::Offline, "x", "base"},
        // The colour type is known offline too.
        {R::InColour, S::Monochrome, "x", "---"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << int(c.rule) << ", state " << int(c.state));
        FakeCamera camera;
        camera.connected = c.state != S::Offline;
        camera.playData = c.state != S::NoPlayData;
        camera.monochrome = c.state == S::Monochrome;
        camera.texts[2055] = c.held;
        int offlineAsked = 0;
        const SarnV5ParamTexts texts(camera.Port());
        EXPECT_EQ(texts.Text(c.rule, 2055, [&offlineAsked] {
            ++offlineAsked;
            return std::string("base");
        }),
                  c.answer);
        EXPECT_EQ(offlineAsked, std::string(c.answer) == "base" ? 1 : 0) << "the offline answer only when used";
    }
}

struct SetCase {
    SarnV5ParamTexts::Write rule;
    State state;
    const char* held;
    const char* text;
    int answer;
    std::vector<std::string> log;
};

TEST(SarnV5ParamTexts, EachWriteRuleWritesOnlyWhatItMust)
{
    using W = SarnV5ParamTexts::Write;
    using S = State;
    const SetCase cases[] = {
        {W::IfChanged, S::Connected, "A", "A", 1, {}},
        {W::IfChanged, S::Connected, "A", "B", 1, {"3014=B"}},
        // Offline the held text is stale: the write still goes out.
        {W::IfChanged, S::Offline, "A", "A", 1, {"3014=A"}},
        {W::Trimmed, S::Connected, "A", " A ", 1, {}},
        {W::Trimmed, S::Connected, "A", " B ", 1, {"3014=B"}},
        {W::Guarded, S::Offline, "A", "B", 0, {}},
        {W::Guarded, S::Connected, "A", "A", 1, {}},
        {W::Guarded, S::Connected, "A", "B", 1, {"3014=B"}},
        {W::Played, S::NoPlayData, "A", "B", 0, {}},
        {W::Played, S::Offline, "A", "B", 0, {}},
        {W::Played, S::Connected, "A", "B", 1, {"3014=B"}},
        {W::PlayedTrimmed, S::NoPlayData, "A", "B", 0, {}},
        {W::PlayedTrimmed, S::Connected, "A", " A", 1, {}},
        {W::PlayedTrimmed, S::Connected, "A", " B", 1, {"3014=B"}},
        {W::UnlessEmpty, S::Offline, "A", "B", 0, {}},
        {W::UnlessEmpty, S::Connected, "", "B", 1, {}},
        {W::UnlessEmpty, S::Connected, "A", "A", 1, {}},
        {W::UnlessEmpty, S::Connected, "A", "B", 1, {"3014=B"}},
        {W::PlayedUnlessEmpty, S::NoPlayData, "A", "B", 0, {}},
        {W::PlayedUnlessEmpty, S::Connected, "", "B", 1, {}},
        {W::PlayedUnlessEmpty, S::Connected, "A", "B", 1, {"3014=B"}},
        {W::Always, S::Connected, "A", "A", 1, {"3014=A"}},
        {W::Always, S::Offline, "A", "B", 1, {"3014=B"}},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << int(c.rule) << ", state " << int(c.state) << ", text '"
                                        << c.text << "'");
        FakeCamera camera;
        camera.connected = c.state != S::Offline;
        camera.playData = c.state != S::NoPlayData;
        camera.texts[3014] = c.held;
        const SarnV5ParamTexts texts(camera.Port());
        EXPECT_EQ(texts.Set(c.rule, 3014, c.text), c.answer);
        EXPECT_EQ(camera.log, c.log);
    }
}

} // namespace
