// The parameter texts of an SDK-v5 document without a camera: offline
// answers, the refresh request, and compare before set.

#include "camera/docs/SarnV5ParamTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct FakeCamera {
    bool connected = true;
    std::map<int32_t, std::string> texts{{2020, "0dB"}, {1093, "old"}};
    std::vector<std::string> log;
    int writeAnswer = 1;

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

} // namespace
