#include "formats/ByteOrder.h"
#include "formats/CstNoteCst.h"
#include "formats/CstNoteNote.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/DebugOutput.h"

#include <gtest/gtest.h>

namespace {

using CstNote::Bytes;
using CstNote::Cst;
using CstNote::Note;

void putRecord(Bytes& out, uint16_t tag, uint16_t type, uint32_t count, const Bytes& values)
{
    uint8_t head[8];
    byteorder::putU16(head, tag, false);
    byteorder::putU16(head + 2, type, false);
    byteorder::putU32(head + 4, count, false);
    out.insert(out.end(), head, head + 8);
    out.insert(out.end(), values.begin(), values.end());
}

Bytes le32s(std::initializer_list<int32_t> values)
{
    Bytes out;
    for (int32_t v : values) {
        uint8_t b[4];
        byteorder::putU32(b, static_cast<uint32_t>(v), false);
        out.insert(out.end(), b, b + 4);
    }
    return out;
}

void putSlong(Bytes& out, uint16_t tag, int32_t value) { putRecord(out, tag, 9, 1, le32s({value})); }
void putAscii(Bytes& out, uint16_t tag, const std::string& text)
{
    Bytes v(text.begin(), text.end());
    v.push_back(0);
    putRecord(out, tag, 2, static_cast<uint32_t>(v.size()), v);
}

// A NOTE chunk written the way the cameras write it, with the given values.
Bytes noteChunk(const std::vector<std::string>& values)
{
    Bytes out;
    putSlong(out, 1107, 42);
    putSlong(out, 1101, static_cast<int32_t>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        putAscii(out, 1102, "L" + std::to_string(i));
        putAscii(out, 1103, i == 2 ? "Combo:Red, Green, Blue," : "");
        putAscii(out, 1104, values[i]);
        putSlong(out, 1108, 128);
        putSlong(out, 1105, static_cast<int32_t>(i));
    }
    putSlong(out, 1106, 9);
    return out;
}

// What a parse reported: the texts it traced. A parse never asks the user
// (it may run off the user-interface thread), so no message box may show.
class ParseReports {
public:
    ParseReports() { win::InstallDebugSink([this](const std::string& text) { traced.push_back(text); }); }
    ~ParseReports() { win::RemoveDebugSink(); }
    ParseReports(const ParseReports&) = delete;
    ParseReports& operator=(const ParseReports&) = delete;

    std::vector<std::string> Texts() const
    {
        EXPECT_TRUE(boxes.Asked().empty());
        return traced;
    }

private:
    ui::MessageBoxAnswers boxes;
    std::vector<std::string> traced;
};

TEST(Note, EmptyChunkOfNineEntriesIs495Bytes)
{
    const Bytes chunk = Note::Write(std::vector<Note::Entry>(9));
    ASSERT_EQ(chunk.size(), 495u);
    // 1107 SLONG 1 = 42, then 1101 SLONG 1 = 9, then entry 0's label record.
    const Bytes head = {0x53, 0x04, 9, 0, 1, 0, 0, 0, 42, 0, 0, 0, 0x4D, 0x04, 9, 0, 1, 0, 0, 0, 9, 0, 0, 0,
                        0x4E, 0x04, 2, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    const Bytes tail = {0x52, 0x04, 9, 0, 1, 0, 0, 0, 9, 0, 0, 0};
    EXPECT_EQ(Bytes(chunk.end() - 12, chunk.end()), tail);
}

TEST(Note, BuildThenParseKeepsEveryField)
{
    Note note;
    note.SetNumber(3);
    note.SetSelection(2);
    note.SetFlag(0);
    note.SetYear(2012);
    note.SetMonth(3);
    note.SetDay(4);
    note.SetHour(5);
    note.SetMinute(6);
    note.SetTitle("Run 7");
    note.SetItem(0, "alpha");
    note.SetItem(9, "tenth");
    const Bytes chunk = note.Build();
    size_t texts = 0;
    for (const auto& e : note.Entries())
        texts += e.label.size() + e.text.size() + e.value.size();
    EXPECT_EQ(chunk.size(), 252 + 9 * 27 + texts);
    EXPECT_EQ(note.RawData(), chunk);

    Note again;
    ASSERT_TRUE(again.Parse(chunk.data(), chunk.size()));
    EXPECT_EQ(again.Entries(), note.Entries());
    EXPECT_EQ(again.GetNumber(), 3);
    EXPECT_EQ(again.Kind(), "3");
    EXPECT_EQ(again.GetSelection(), 2);
    EXPECT_EQ(again.GetFlag(), 0);
    EXPECT_EQ(again.FlagText(), "0");
    EXPECT_EQ(again.GetValue(7), "2012.03.04.05:06");
    EXPECT_EQ(again.GetYear(), 2012);
    EXPECT_EQ(again.MinuteText(), "06");
    EXPECT_EQ(again.Title(), "Run 7");
    EXPECT_EQ(again.Items()[0], "alpha");
    EXPECT_EQ(again.Items()[9], "tenth");
    EXPECT_EQ(again.Build(), chunk);

    // No selection writes an empty value, which reads back as no selection.
    Note none;
    none.SetSelection(-1);
    const Bytes noSelection = none.Build();
    EXPECT_EQ(none.GetValue(2), "");
    ASSERT_TRUE(again.Parse(noSelection.data(), noSelection.size()));
    EXPECT_EQ(again.GetSelection(), -1);
}

TEST(Note, FieldsAreDerivedFromEntryValues)
{
    struct Case {
        const char* name;
        int entry;
        std::string value;
        std::function<void(const Note&)> check;
    };
    const Case cases[] = {
        {"date", 7, "2012.03.04.05:06", [](const Note& n) {
             EXPECT_EQ(n.GetYear(), 2012); EXPECT_EQ(n.GetMonth(), 3); EXPECT_EQ(n.GetDay(), 4);
             EXPECT_EQ(n.GetHour(), 5); EXPECT_EQ(n.GetMinute(), 6); }},
        {"date out of range", 7, "1985.13.40.25:61", [](const Note& n) {
             EXPECT_EQ(n.GetYear(), 1998); EXPECT_EQ(n.GetMonth(), 1); EXPECT_EQ(n.GetDay(), 1);
             EXPECT_EQ(n.GetHour(), 0); EXPECT_EQ(n.GetMinute(), 0); }},
        {"date too short", 7, "2012.03.04.05:6", [](const Note& n) {
             EXPECT_EQ(n.GetYear(), 1998); EXPECT_EQ(n.YearText(), "1998"); EXPECT_EQ(n.GetMinute(), 0); }},
        {"title and items", 5, "Title\r\n#1 alpha;#2 beta;#10 x;", [](const Note& n) {
             EXPECT_EQ(n.Title(), "Title"); EXPECT_EQ(n.Items()[0], "alpha"); EXPECT_EQ(n.Items()[1], "beta");
             EXPECT_EQ(n.Items()[9], "x"); EXPECT_EQ(n.Items()[2], ""); }},
        {"long title, no body", 5, std::string(50, 't'), [](const Note& n) {
             EXPECT_EQ(n.Title(), std::string(40, 't')); EXPECT_EQ(n.Body(), ""); }},
        {"body line breaks", 5, "T\r\na\r\nb\rc\nd", [](const Note& n) { EXPECT_EQ(n.Body(), "a b c d"); }},
        {"kind letter", 0, "B7", [](const Note& n) { EXPECT_EQ(n.Kind(), "B"); }},
        {"kind other", 0, "x", [](const Note& n) { EXPECT_EQ(n.Kind(), "0"); }},
        {"flag zero", 8, "0", [](const Note& n) { EXPECT_EQ(n.GetFlag(), 0); }},
        {"flag empty", 8, "", [](const Note& n) { EXPECT_EQ(n.GetFlag(), 1); }},
        {"entry 1 cut to 18", 1, std::string(30, 'a'), [](const Note& n) { EXPECT_EQ(n.GetValue(1).size(), 18u); }},
        {"entry 3 cut to 10", 3, std::string(30, 'a'), [](const Note& n) { EXPECT_EQ(n.GetValue(3).size(), 10u); }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> values(9);
        values[c.entry] = c.value;
        const Bytes chunk = noteChunk(values);
        Note note;
        ASSERT_TRUE(note.Parse(chunk.data(), chunk.size())) << c.name;
        SCOPED_TRACE(c.name);
        c.check(note);
    }
}

TEST(Note, ChoicesAreTheItemsACommaEnds)
{
    std::vector<std::string> values(9);
    const Bytes chunk = noteChunk(values); // entry 2's text is "Combo:Red, Green, Blue,"
    Note note;
    ASSERT_TRUE(note.Parse(chunk.data(), chunk.size()));
    EXPECT_EQ(note.Choices(), (std::vector<std::string> {"Red", "Green", "Blue"}));

    Bytes noFinal;
    putSlong(noFinal, 1107, 42);
    putSlong(noFinal, 1101, 3);
    for (int i = 0; i < 3; ++i) {
        putAscii(noFinal, 1103, i == 2 ? "Combo:Red, Green, Blue" : "");
        putSlong(noFinal, 1105, i);
    }
    putSlong(noFinal, 1106, 9);
    ASSERT_TRUE(note.Parse(noFinal.data(), noFinal.size()));
    EXPECT_EQ(note.Choices(), (std::vector<std::string> {"Red", "Green"}));
}

TEST(Note, MalformedChunksLeaveTheNoteReset)
{
    const Bytes good = noteChunk(std::vector<std::string>(9, "5"));
    Bytes unknownTag = good;
    byteorder::putU16(unknownTag.data() + 24, 1200, false);
    Bytes unknownType = good;
    byteorder::putU16(unknownType.data() + 26, 13, false);
    Bytes hugeCount = good;
    byteorder::putU32(hugeCount.data() + 20, 0x7FFFFFFF, false);
    Bytes hugeText = good;
    byteorder::putU32(hugeText.data() + 28, 0xFFFFFFFF, false);
    Bytes wrongStart = good;
    byteorder::putU16(wrongStart.data(), 1106, false);

    struct Case {
        const char* name;
        Bytes data;
        bool traced; // reports "unknown tag type into NOTE."
    };
    const Case cases[] = {
        {"empty", {}, false},
        {"20 bytes", Bytes(good.begin(), good.begin() + 20), false},
        {"cut in the count", Bytes(good.begin(), good.begin() + 23), false},
        {"wrong first tag", wrongStart, false},
        {"unknown tag", unknownTag, true},
        {"unknown type", unknownType, true},
        {"count past the data", hugeCount, false},
        {"text count past the data", hugeText, false},
        {"ends before 1106", Bytes(good.begin(), good.end() - 12), false},
        {"cut inside a record", Bytes(good.begin(), good.end() - 30), false},
    };
    for (const Case& c : cases) {
        ParseReports reports;
        Note note;
        note.SetSelection(4);
        ASSERT_TRUE(note.Parse(good.data(), good.size())) << c.name;
        EXPECT_FALSE(note.Parse(c.data.data(), c.data.size())) << c.name;
        EXPECT_EQ(note.Entries().size(), 9u) << c.name;
        EXPECT_EQ(note.GetValue(0), "") << c.name;
        EXPECT_EQ(note.GetSelection(), -1) << c.name;
        EXPECT_TRUE(note.RawData().empty()) << c.name; // a rejected chunk is not kept
        EXPECT_EQ(reports.Texts(), c.traced ? std::vector<std::string> {"unknown tag type into NOTE.\n"}
                                         : std::vector<std::string> {})
            << c.name;
    }
}

TEST(Note, DateSettersFallBackOutsideTheirRange)
{
    Note note;
    note.SetYear(10000);
    note.SetDay(0);
    note.SetMinute(75);
    note.SetMonth(13);
    note.SetHour(24);
    EXPECT_EQ(note.GetYear(), 1990);
    EXPECT_EQ(note.YearText(), "1990");
    EXPECT_EQ(note.GetDay(), 1);
    EXPECT_EQ(note.DayText(), "01");
    EXPECT_EQ(note.GetMinute(), 0);
    EXPECT_EQ(note.MinuteText(), "00");
    EXPECT_EQ(note.GetMonth(), 1);
    EXPECT_EQ(note.GetHour(), 0);
}

// One CST record: 62 header bytes, the tag records, the 12-byte end record.
Bytes cstRecord(uint8_t headerByte, int32_t value1009)
{
    Bytes out(62, headerByte);
    putAscii(out, 1002, "cam A");
    putRecord(out, 1003, 9, 2, le32s({640, 480}));
    putRecord(out, 1005, 8, 1, {0xFE, 0xFF});
    putSlong(out, 1007, 1000);
    putSlong(out, 1009, value1009);
    putSlong(out, 1011, 0);
    return out;
}

TEST(Cst, SplitsRecordsAndReadsTags)
{
    Bytes data = cstRecord(1, 7);
    const Bytes second = cstRecord(2, 9);
    data.insert(data.end(), second.begin(), second.end());

    Cst cst(data, 2);
    ASSERT_EQ(cst.Records().size(), 2u);
    EXPECT_EQ(cst.Records()[0], cstRecord(1, 7));
    EXPECT_EQ(cst.Records()[1], second);
    EXPECT_EQ(cst.Data(), data);

    const Bytes& record = cst.Records()[0];
    std::string text;
    int32_t a = 0, b = 0, i = 0;
    int16_t s = 0;
    EXPECT_TRUE(Cst::GetText(record, text));
    EXPECT_EQ(text, "cam A");
    EXPECT_TRUE(Cst::GetPair1003(record, a, b));
    EXPECT_EQ(a, 640);
    EXPECT_EQ(b, 480);
    EXPECT_TRUE(Cst::GetShort1005(record, s));
    EXPECT_EQ(s, -2);
    EXPECT_TRUE(Cst::GetInt1007(record, i));
    EXPECT_EQ(i, 1000);
    EXPECT_FALSE(Cst::GetPair1004(record, a, b));
    EXPECT_FALSE(Cst::GetShort1006(record, s));

    Bytes edited = cst.Records()[1];
    ASSERT_TRUE(Cst::SetInt1009(edited, -5));
    EXPECT_TRUE(Cst::GetInt1009(edited, i));
    EXPECT_EQ(i, -5);

    Bytes header;
    ASSERT_TRUE(Cst::GetHeader(second, header));
    EXPECT_EQ(header, Bytes(62, 2));
    EXPECT_EQ(Cst::GetTagRecord(record, 1011).size(), 12u);
    EXPECT_EQ(Cst::GetTagRecord(record, 1007).size(), 12u);
    EXPECT_TRUE(Cst::GetTagRecord(record, 1004).empty());
}

TEST(Cst, StopsAtRecordsThatDoNotFit)
{
    const Bytes good = cstRecord(0, 1);
    Bytes unknownType = good;
    byteorder::putU16(unknownType.data() + 62 + 2, 0, false);
    Bytes hugeCount = good;
    byteorder::putU32(hugeCount.data() + 62 + 4, 0xFFFFFFFF, false);
    struct Case {
        const char* name;
        Bytes data;
        int32_t count;
        size_t records;
        bool traced; // reports "unknown tag type into CST."
    };
    const Case cases[] = {
        {"more asked than present", good, 3, 1, false},
        {"shorter than a header", Bytes(40, 0), 1, 0, false},
        {"no end record", Bytes(good.begin(), good.end() - 12), 1, 0, false},
        {"end record cut", Bytes(good.begin(), good.end() - 2), 1, 0, false},
        {"unknown type", unknownType, 1, 0, true},
        {"count overflows", hugeCount, 1, 0, false},
        {"negative count", good, -1, 0, false},
    };
    for (const Case& c : cases) {
        ParseReports reports;
        Cst cst(c.data, c.count);
        EXPECT_EQ(cst.Records().size(), c.records) << c.name;
        EXPECT_EQ(reports.Texts(), c.traced ? std::vector<std::string> {"unknown tag type into CST.\n"}
                                         : std::vector<std::string> {})
            << c.name;
    }
}

} // namespace
