#include "libs/report/OoxmlPackage.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace report {
namespace {

// A zip of the given entries, written with libzip itself.
std::string WriteZip(const testing_support::TempDir& dir, const char* name,
                     const std::vector<std::pair<std::string, std::string>>& entries)
{
    const std::string path = (dir / name).string();
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto& [entry, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        EXPECT_GE(zip_file_add(archive, entry.c_str(), source, 0), 0) << entry;
    }
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

TEST(ReportPackageRead, UntrustedZipsAreRefused)
{
    testing_support::TempDir dir;
    PackageLimits small;
    small.maxEntries = 3;
    small.maxEntryBytes = 100;
    small.maxTotalBytes = 150;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> entries;
        const char* error; // nullptr: read
    } cases[] = {
        {"ok.zip", {{"a.xml", "<a/>"}, {"dir/b.xml", "<b/>"}}, nullptr},
        {"dotdot.zip", {{"../escape.xml", "<a/>"}}, "outside"},
        {"nested.zip", {{"ppt/../../escape.xml", "<a/>"}}, "outside"},
        {"absolute.zip", {{"/etc/passwd", "x"}}, "outside"},
        {"count.zip", {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}}, "too many"},
        {"entry.zip", {{"big", std::string(101, 'x')}}, "too large"},
        {"total.zip", {{"a", std::string(80, 'x')}, {"b", std::string(80, 'x')}}, "too large"},
    };
    for (const Case& c : cases) {
        const std::string path = WriteZip(dir, c.name, c.entries);
        if (c.error == nullptr) {
            OoxmlParts parts = OoxmlParts::Read(path, small);
            EXPECT_EQ(parts.Bytes("dir/b.xml"), "<b/>");
            continue;
        }
        try {
            OoxmlParts::Read(path, small);
            ADD_FAILURE() << c.name << " was read";
        } catch (const ReportError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << "names the file: " << e.what();
        }
    }
    const auto notZip = dir.write("plain.potx", "not a zip");
    EXPECT_THROW(OoxmlParts::Read(notZip.string()), ReportError);
}

TEST(ReportPackageRead, TargetsResolveAgainstTheirPart)
{
    EXPECT_EQ(RelsPartOf("ppt/slides/slide1.xml"), "ppt/slides/_rels/slide1.xml.rels");
    EXPECT_EQ(ResolveTarget("ppt/slides/slide1.xml", "../media/image1.png"), "ppt/media/image1.png");
    EXPECT_EQ(ResolveTarget("", "ppt/presentation.xml"), "ppt/presentation.xml");
    EXPECT_EQ(ResolveTarget("ppt/slides/slide1.xml", "/ppt/x.xml"), "ppt/x.xml");
    EXPECT_EQ(RelativeTarget("ppt/slides/slide9.xml", "ppt/media/p.png"), "../media/p.png");
    EXPECT_EQ(RelativeTarget("ppt/presentation.xml", "ppt/slides/slide9.xml"), "slides/slide9.xml");
}

} // namespace
} // namespace report
