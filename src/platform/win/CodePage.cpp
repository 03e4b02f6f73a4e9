#include "platform/win/CodePage.h"

#include <cerrno>
#include <iconv.h>

namespace win {

namespace {

// One conversion, open for the span of a call (iconv descriptors are not
// safe to share between threads).
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as possible; returns false at a byte sequence it cannot
    // convert, leaving `in` there.
    bool convert(std::string_view& in, std::string& out)
    {
        char buffer[1024];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            size_t srcLeft = in.size();
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            in.remove_prefix(in.size() - srcLeft);
            if (r == static_cast<size_t>(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence starting at text[0] when valid, else 0.
size_t utf8SequenceLength(std::string_view text)
{
    const auto b0 = static_cast<unsigned char>(text[0]);
    size_t n = 0;
    uint32_t cp = 0;
    if (b0 < 0x80)
        return 1;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (text.size() < n)
        return 0;
    for (size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    const bool overlong = (n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const size_t n = utf8SequenceLength(bytes);
        if (n == 0)
            return false;
        bytes.remove_prefix(n);
    }
    return true;
}

std::string AnsiToUtf8(std::string_view bytes)
{
    std::string out;
    Converter conv("UTF-8", "CP932");
    if (!conv.ok())
        return std::string(bytes);
    while (!conv.convert(bytes, out)) {
        out += "\xEF\xBF\xBD";
        bytes.remove_prefix(1);
    }
    return out;
}

std::string Utf8ToCp932(std::string_view text, bool* lossless)
{
    std::string out;
    bool exact = true;
    Converter conv("CP932", "UTF-8");
    if (!conv.ok()) {
        if (lossless != nullptr)
            *lossless = false;
        return std::string(text);
    }
    while (!conv.convert(text, out)) {
        out += '?';
        exact = false;
        const size_t n = utf8SequenceLength(text);
        text.remove_prefix(n == 0 ? 1 : n);
    }
    if (lossless != nullptr)
        *lossless = exact;
    return out;
}

std::string TextToUtf8(std::string_view bytes)
{
    return IsValidUtf8(bytes) ? std::string(bytes) : AnsiToUtf8(bytes);
}

} // namespace win
