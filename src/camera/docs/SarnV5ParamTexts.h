#pragma once

// The camera parameter texts an SDK-v5 document reads and writes by id:
// offline a read answers the caller's own text and a guarded write writes
// nothing; while connected a write happens only when the camera holds
// another text (compare before set).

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
    };

    explicit SarnV5ParamTexts(Port port) : port_(std::move(port)) {}

    // The parameter's text; offline the given answer.
    std::string Plain(int32_t id, const char* offline) const;
    // The same, the camera asked for the value first when refresh is set.
    std::string Fresh(int32_t id, bool refresh, const char* offline) const;
    // Connected and the parameter holds a text.
    bool Has(int32_t id) const;
    // 1 without writing when the camera holds the text, else the write's
    // answer.
    int SetIfChanged(int32_t id, const std::string& text) const;
    // The same while connected; 0 offline.
    int GuardedSetIfChanged(int32_t id, const std::string& text) const;
    // A three-word record in its written form: an empty (invalid) one is
    // refused (0).
    int WriteThreeWords(int32_t id, const std::string& formatted) const;

private:
    Port port_;
};
