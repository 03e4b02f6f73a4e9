#include "overlay/AnnotationCatalogue.h"

#include "foundation/TextFormat.h"
#include "overlay/AnnotationMacros.h"

#include <algorithm>
#include <cmath>

namespace {

struct Group {
    const char* header;
    bool headerOnlyWithAll;
    std::vector<const char*> always;
    std::vector<const char*> withAll;
};

const std::vector<Group>& Groups()
{
    static const std::vector<Group> groups = {
        {"--- FILE ---", false, {"FILE_NAME", "FILE_CURRENT_FRAME", "FILE_CURRENT_TIME"},
         {"FILE_CURRENT_ABSFRAME", "FILE_FRAME_LENGTH", "FILE_FRAME_RATE", "FILE_IMAGE_WIDTH", "FILE_IMAGE_HEIGHT",
          "FILE_PLAY_STATE"}},
        {"--- TEST ---", false, {"TEST_DATE", "TEST_NO", "TEST_NAME", "TEST_TYPE", "TEST_PROJECT", "TEST_COMMENT"}, {}},
        {"--- APP ---", true, {},
         {"APP_VIEW_LAYOUT", "APP_VIEW_WIDTH", "APP_VIEW_HEIGHT", "APP_DEFAULT_IMAGE_FOLDER",
          "APP_DEFAULT_ANNOTATION_FOLDER"}},
        {"--- GRAPH ---", false,
         {"GRAPH_FILENAME(channel)", "GRAPH_GT_NAME(channel)", "GRAPH_GS_NAME(channel)",
          "GRAPH_CURRENT_GT_VALUE(channel)", "GRAPH_CURRENT_GS_VALUE(channel)"},
         {"GRAPH_MIN_GT_VALUE(channel)", "GRAPH_MIN_GS_VALUE(channel)", "GRAPH_MAX_GT_VALUE(channel)",
          "GRAPH_MAX_GS_VALUE(channel)", "GRAPH_GT_VALUE(channel,time_or_formula)",
          "GRAPH_GS_VALUE(channel,time_or_formula)"}},
        {"--- IMAGE ---", false, {"IMAGE_FILE(filepath)", "IMAGE_TEST(index)"}, {}},
        {"--- POINT ---", true, {},
         {"POINT_NAME(number)", "POINT_X(number)", "POINT_Y(number)", "POINT_ANGLE(number)", "POINT_RELTIME(number)",
          "POINT_UNIT(number)", "POINT_TYPE(number)", "POINT_VALID(number)", "POINT_SCREEN_X(number)",
          "POINT_SCREEN_Y(number)"}},
        {"--- ANALYSIS ---", true, {},
         {"ANALYSIS_NAME(number)", "ANALYSIS_VALUE(number)", "ANALYSIS_UNIT(number)", "ANALYSIS_TYPE(number)"}},
        {"--- TEXT ---", true, {}, {"TEXT_REPLACE(old,new)", "TEXT_COMPARE(text1,text2)", "TEXT_FIND(text1,text2)"}},
        {"--- STATEMENT ---", true, {}, {"EVAL(formula)", "IF(condition,text)", "IFNOT(condition,text)", "$$comment"}},
        {"--- CONTROL ANNOTATION ---", true, {},
         {"ANNOTATION_CREATE(filepath)", "ANNOTATION_CLEARTEXT", "ANNOTATION_DELETE"}},
        {"--- SET ANNOTATION ---", true, {},
         {"SET_INITIAL_SIZE(width,height)", "SET_INITIAL_POSITION(x,y)", "SET_SIZE(width,height)",
          "SET_POSITION(x,y)", "SET_BORDER_COLOR(r,g,b)", "SET_BORDER_SIZE(size)", "SET_BG_COLOR(r,g,b)",
          "SET_BG_ALPHA(alpha)", "SET_FONT_COLOR(r,g,b)", "SET_FONT_SIZE(size)", "SET_VISIBLE(value)",
          "SET_LOCK_ASPECT(value)"}},
    };
    return groups;
}

} // namespace

std::vector<std::string> AnnotationMacroCatalogue(bool showAll)
{
    std::vector<std::string> entries;
    for (const Group& group : Groups()) {
        if (group.headerOnlyWithAll && !showAll)
            continue;
        entries.emplace_back(group.header);
        entries.insert(entries.end(), group.always.begin(), group.always.end());
        if (showAll)
            entries.insert(entries.end(), group.withAll.begin(), group.withAll.end());
    }
    return entries;
}

CatalogueAsk CatalogueEntryAsk(const std::string& entry)
{
    if (entry == "IMAGE_FILE(filepath)")
        return CatalogueAsk::ImageFile;
    if (entry == "IMAGE_TEST(index)")
        return CatalogueAsk::TestImage;
    if (entry == "ANNOTATION_CREATE(filepath)")
        return CatalogueAsk::AnnotationFile;
    return CatalogueAsk::None;
}

std::optional<std::string> InsertionText(const std::string& entry)
{
    if (entry.empty())
        return std::nullopt;
    if (StartsWithText(entry, "--- ") && EndsWithText(entry, " ---"))
        return std::string();
    if (StartsWithText(entry, "$$"))
        return entry;
    if (StartsWithText(entry, "SET_VISIBLE"))
        return std::string("$SET_VISIBLE(1)$");
    std::string text = "$" + entry + "$";
    text = ReplaceAllBounded(text, "channel", "0");
    text = ReplaceAllBounded(text, "index", "0");
    return ReplaceAllBounded(text, "number", "1");
}

std::string ImageFileInsertion(const std::string& path, int width, int height)
{
    return "$IMAGE_FILE(" + path + ")$\r\n$SET_INITIAL_SIZE(" + IntToCString(width) + "," + IntToCString(height) +
           ")$";
}

std::string TestImageInsertion(int test, int width, int height)
{
    return "$IMAGE_TEST(" + IntToCString(test) + ")$\r\n$SET_INITIAL_SIZE(" + IntToCString(width) + "," +
           IntToCString(height) + ")$";
}

std::string AnnotationFileInsertion(const std::string& path)
{
    return "$ANNOTATION_CREATE(" + path + ")$";
}

int AlphaToPercent(int alpha)
{
    return static_cast<int>(std::lround(alpha * 100.0 / 255.0));
}

int PercentTextToAlpha(const std::string& text)
{
    const double alpha = std::round(CStringToLong(text) * 2.55);
    return static_cast<int>(std::clamp(alpha, 0.0, 255.0));
}

int LimitToView(int value, int limit)
{
    const int atLeastZero = std::max(value, 0);
    return atLeastZero < limit ? atLeastZero : limit;
}
