#pragma once

// The camera parameter texts an SDK-v5 document reads and writes by id:
// offline a read answers the caller's own text and a guarded write writes
// nothing; while connected a write happens only when the camera holds
// another text (compare before set). The rows of
// "camera/docs/SarnV5ParamTexts.def" read and write through Text and Set.

#include <cstdint>
#include <functional>
#include <string>

class SarnV5ParamTexts {
public:
    // What the texts ask of the camera document.
    struct Port {
        std::function<bool()> connected;
        std::function<std::string(int32_t id)> read;
        // Asks the camera for the value again; the answer is read afterwards.
        std::function<void(int32_t id)> request;
        // The write's answer: 1 once the camera holds the text.
        std::function<int(int32_t id, const std::string& text)> write;
        // Not connected, or the camera holds no recorded images to play.
        std::function<bool()> playDataUnavailable;
        // The camera records without colour.
        std::function<bool()> monochrome;
        std::function<int32_t(int32_t id)> number;
    };

    // How a row's getter reads its parameter while the camera is connected;
    // offline it answers the row's offline text.
    enum class Read : uint8_t {
        Plain,
        // The same, connected or not.
        Always,
        // Without blanks around it.
        Trimmed,
        // Followed by "bit".
        Bits,
        // The parameter's number.
        Number,
        // The camera's "NORMAL" reads "ON".
        KneeWord,
        // The camera's "MID" reads "NORMAL".
        EnhanceWord,
        // The camera's "ON" reads "AUTO".
        AutoWord,
        // Empty while there are no recorded images to play.
        Played,
        // The offline text while there are no recorded images to play.
        Recorded,
        // "---" on a monochrome camera, connected or not.
        InColour,
    };

    // How a row's setter writes.
    enum class Write : uint8_t {
        // Compare before set, also offline (a stale text is written).
        IfChanged,
        // The same with the text trimmed first.
        Trimmed,
        // Compare before set while connected; 0 offline.
        Guarded,
        // The same, only while there are recorded images to play.
        Played,
        // Trimmed, only while there are recorded images to play.
        PlayedTrimmed,
        // Guarded, and nothing is written while the camera holds no value (1).
        UnlessEmpty,
        // The same, only while there are recorded images to play.
        PlayedUnlessEmpty,
        // Written every time, without comparing.
        Always,
    };

    explicit SarnV5ParamTexts(Port port) : port_(std::move(port)) {}

    // The word to when the text is the word from, else the text: the
    // camera's own words of a setting.
    static std::string Replace(const std::string& text, const char* from, const char* to);

    // The parameter's text; offline the given answer.
    std::string Plain(int32_t id, const char* offline) const;
    // The same, the camera asked for the value first when refresh is set.
    std::string Fresh(int32_t id, bool refresh, const char* offline) const;
    // The parameter's text by the rule; offline asks for its answer only
    // when it is needed.
    std::string Text(Read rule, int32_t id, const std::function<std::string()>& offline) const;
    // Connected and the parameter holds a text.
    bool Has(int32_t id) const;
    // 1 without writing when the camera holds the text, else the write's
    // answer.
    int SetIfChanged(int32_t id, const std::string& text) const;
    // The same while connected; 0 offline.
    int GuardedSetIfChanged(int32_t id, const std::string& text) const;
    // Writes the text by the rule; the camera's answer, or 1 when nothing
    // needed writing.
    int Set(Write rule, int32_t id, const std::string& text) const;
    // A three-word record in its written form: an empty (invalid) one is
    // refused (0).
    int WriteThreeWords(int32_t id, const std::string& formatted) const;

private:
    Port port_;
};
