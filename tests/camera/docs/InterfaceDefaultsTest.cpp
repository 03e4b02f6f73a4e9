// The base's answers to the whole camera interface, walked row by row over
// the table the interface is generated from.

#include "TestCameraDoc.h"
#include "camera/sdk/CallWithDefaults.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::EmptyFamilyDoc;
using camtest::CallWithDefaults;

// A forwarding row answers as the operation it forwards to does, a missing
// base behaviour included.
template <class Row, class Target>
void ExpectSameAnswer(Row row, Target target, const char* name)
{
    try {
        const auto expected = target();
        EXPECT_EQ(row(), expected) << name;
    } catch (const NoBaseBehaviour&) {
        EXPECT_THROW(row(), NoBaseBehaviour) << name;
    }
}

TEST(CameraDocInterface, EveryRowAnswersItsTableDefault)
{
    EmptyFamilyDoc doc;
    CDevCtlDoc& base = doc;
    int rows = 0;
    int pure = 0;
    // The arguments a forwarding row passes on, as CallWithDefaults gives them.
    const int32_t segment = 0;
    const std::string text;
#define CAMDOC_VALUE(ret, name, params, value)                                          \
    ++rows;                                                                             \
    EXPECT_EQ(CallWithDefaults(base, &CDevCtlDoc::name), static_cast<ret>(value)) << #name;
#define CAMDOC_VOID(name, params) \
    ++rows;                       \
    CallWithDefaults(base, &CDevCtlDoc::name);
#define CAMDOC_AS(ret, name, params, call) \
    ++rows;                                \
    ExpectSameAnswer([&] { return CallWithDefaults(base, &CDevCtlDoc::name); }, [&] { return base.call; }, #name);
#define CAMDOC_PURE(ret, name, params) \
    ++rows;                            \
    ++pure;
#define CAMDOC_PURE_DEFAULT(ret, name, params, value) \
    ++rows;                                           \
    ++pure;                                           \
    EXPECT_EQ(base.CDevCtlDoc::name(), value) << #name;
#define CAMDOC_BASE(ret, name, params) ++rows;
#define CAMDOC_ERROR(ret, name, params) \
    ++rows;                             \
    EXPECT_THROW(CallWithDefaults(base, &CDevCtlDoc::name), NoBaseBehaviour) << #name;
#define CAMDOC_OUT(ret, name, params, body) ++rows;
#define CAMDOC_CHOICES(name, value)                         \
    ++rows;                                                 \
    {                                                       \
        std::vector<std::string> list;                      \
        EXPECT_EQ(base.name(list), value) << #name;         \
        EXPECT_TRUE(list.empty()) << #name;                 \
    }
#define CAMDOC_TEXT(name, value) \
    ++rows;                      \
    EXPECT_EQ(base.name(), value) << #name;
#define CAMDOC_FRESH_TEXT(name, value) \
    ++rows;                            \
    EXPECT_EQ(base.name(1), value) << #name;
#define CAMDOC_SET_TEXT(name, value) \
    ++rows;                          \
    EXPECT_EQ(base.name("x"), value) << #name;
#include "camera/docs/CameraDocOps.def"
#include "camera/docs/CameraDocOpsEnd.h"
    EXPECT_EQ(rows, 1145);
    EXPECT_EQ(pure, 44);
}

} // namespace
