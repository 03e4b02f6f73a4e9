#pragma once

// How the PZ document reads and writes its camera parameters: a text by the
// rule of its row, a leading number, a word pair, a text sent as a query and
// its answer, and records parsed from the camera's text. It reaches the
// camera only through its port, so the rules are testable without a
// document.

#include <cstdint>
#include <functional>
#include <string>

struct Pz1ParamPort {
    std::function<bool()> connected;
    // The recorded images cannot be read now (no play data).
    std::function<bool()> playDataUnavailable;
    std::function<std::string(int32_t id)> text;
    // The family's plain text: offline the given one.
    std::function<std::string(int32_t id, const char* offline)> familyText;
    // Sends the text to the parameter without waiting for a change.
    std::function<void(int32_t id, const std::string& text)> send;
    std::function<int(int32_t id, const std::string& text)> write;
};

class Pz1ParamAccess {
public:
    // How a text row reads its parameter.
    enum class TextRule { Family, Dashed, Play, PlayDashed, Always };

    explicit Pz1ParamAccess(Pz1ParamPort port) : port_(std::move(port)) {}

    std::string Text(TextRule rule, int32_t id, const char* offline) const;
    // "---" for an empty text.
    static std::string Dashed(const std::string& text);
    // The query sent, then the camera's answer.
    std::string QueryAnswer(int32_t id, const std::string& query) const;
    // Written every time while connected; 0 offline.
    int WritePlain(int32_t id, const std::string& text) const;
    // The text's leading number; offline the given value.
    int32_t LeadingNumber(int32_t id, int32_t offline) const;
    // The same into value, answering 1; offline 0 and value untouched.
    int LeadingNumberInto(int32_t id, int32_t& value) const;
    // Exactly two blank-separated words; else false and both untouched.
    static bool SplitPair(const std::string& text, std::string& first, std::string& second);
    // "%d" and "%ld %ld", as the camera reads numbers.
    static std::string Number(int32_t value);
    static std::string NumberPair(int32_t first, int32_t second);

    // The camera's text parsed into the record: 1 when connected and the
    // parse succeeds, else 0.
    template <class Record> int Read(int32_t id, Record& record) const
    {
        return port_.connected() && record.Parse(port_.text(id)) ? 1 : 0;
    }
    // The same for the answer to a query.
    template <class Record> int Query(int32_t id, const std::string& query, Record& record) const
    {
        return port_.connected() && record.Parse(QueryAnswer(id, query)) ? 1 : 0;
    }

private:
    Pz1ParamPort port_;
};
