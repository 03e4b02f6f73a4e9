#include "TvrsFixtures.h"
#include "foundation/Dib.h"
#include "outside/tvrs/ConverterError.h"
#include "outside/tvrs/ConverterObject.h"
#include "outside/tvrs/DispatchTable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <thread>

using namespace tvrs;
using com::DISPATCH_METHOD;
using com::DISPATCH_PROPERTYGET;
using com::DISPATCH_PROPERTYPUT;
using com::Variant;
using testing_support::TempDir;

namespace {

Variant ZeroOf(com::VARTYPE type)
{
    switch (type) {
    case com::VT_I2:
        return Variant(int16_t{0});
    case com::VT_UI2:
        return Variant(uint16_t{0});
    case com::VT_I4:
        return Variant(int32_t{0});
    case com::VT_R4:
        return Variant(0.0f);
    case com::VT_R8:
        return Variant(0.0);
    default:
        return Variant(std::string());
    }
}

class ConverterObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        options_.blockFrames = {20, 16};
        path_ = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path_, options_).empty());
        object_ = std::make_shared<ConverterObject>();
    }

    com::HRESULT Call(com::DISPID dispid, com::DispatchFlags kind, std::vector<Variant> args, Variant* result = nullptr,
                 com::ExcepInfo* info = nullptr)
    {
        return object_->Invoke(dispid, kind, args, result, info);
    }
    void Open(const std::string& path) { ASSERT_EQ(Call(1, DISPATCH_METHOD, {Variant(path)}), com::S_OK); }

    TempDir dir_;
    tvrsfix::Options options_;
    std::string path_;
    std::shared_ptr<ConverterObject> object_;
};

// Every member of the table answers on an open file, with its result and
// its by-reference outputs of exactly the declared types.
TEST_F(ConverterObjectTest, EveryMemberAnswersWithItsDeclaredTypes)
{
    Open(path_);
    std::vector<std::byte> buffer(1 << 20);
    for (const MemberSpec& entry : kMembers) {
        if (entry.dispid == 1 || entry.dispid == 2 || entry.dispid == 132 || entry.dispid == 97)
            continue;
        SCOPED_TRACE(entry.name);
        std::vector<Variant> holders(entry.paramCount);
        std::vector<Variant> args;
        for (size_t i = 0; i < entry.paramCount; ++i) {
            const com::VARTYPE t = entry.params[i];
            if (t == com::VT_BLOB) {
                args.emplace_back(std::span<std::byte>(buffer));
            } else if (t & com::VT_BYREF) {
                const auto target = static_cast<com::VARTYPE>(t & ~com::VT_BYREF);
                holders[i] = ZeroOf(target);
                if (entry.dispid == 206)
                    holders[i] = Variant(int32_t{4096});
                args.push_back(Variant::Ref(&holders[i], target));
            } else if (entry.dispid == 207 && i == 0) {
                args.emplace_back(int32_t{4096});
            } else {
                args.push_back(ZeroOf(t));
            }
        }
        if (entry.dispid == 207)
            std::fill(buffer.begin(), buffer.begin() + 8192, std::byte{0});
        Variant result;
        com::ExcepInfo info;
        const com::HRESULT hr = Call(entry.dispid, entry.kind, args, entry.result != com::VT_EMPTY ? &result : nullptr, &info);
        ASSERT_EQ(hr, com::S_OK) << info.description;
        EXPECT_EQ(result.Type(), entry.result);
        for (size_t i = 0; i < entry.paramCount; ++i) {
            if ((entry.params[i] & com::VT_BYREF) != 0 && entry.params[i] != com::VT_BLOB) {
                EXPECT_EQ(holders[i].Type(), entry.params[i] & ~com::VT_BYREF) << "argument " << i;
            }
        }
    }
}

TEST_F(ConverterObjectTest, AKindTheTableLacksIsNotAMember)
{
    EXPECT_EQ(Call(4, DISPATCH_PROPERTYPUT, {Variant(std::string("x"))}), com::DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Call(212, DISPATCH_PROPERTYGET, {}), com::DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Call(233, DISPATCH_METHOD, {}), com::DISP_E_MEMBERNOTFOUND);
}

TEST_F(ConverterObjectTest, FileValuesNeedAnOpenFileAndTheLastErrorSaysWhy)
{
    Variant result;
    com::ExcepInfo info;
    EXPECT_EQ(Call(20, DISPATCH_PROPERTYGET, {}, &result, &info), com::DISP_E_EXCEPTION);
    Variant code(int32_t{0}), os(int32_t{0}), detail(int32_t{0}), text{std::string()};
    ASSERT_EQ(Call(219, DISPATCH_METHOD,
                   {Variant::Ref(&code, com::VT_I4), Variant::Ref(&os, com::VT_I4), Variant::Ref(&detail, com::VT_I4),
                    Variant::Ref(&text, com::VT_BSTR)}),
              com::S_OK);
    EXPECT_EQ(code.I4(), kErrIllegalOperation);
    EXPECT_FALSE(text.Bstr().empty());
}

TEST_F(ConverterObjectTest, SelectingAFrameTheFileLacksThrowsTheNoImageRecord)
{
    Open(path_);
    try {
        Call(116, DISPATCH_METHOD, {Variant(int32_t{0}), Variant(int32_t{10})});
        FAIL() << "no error";
    } catch (const obrException& e) {
        EXPECT_EQ(e.nErr_, kErrFileRead);
    }
    try {
        Call(116, DISPATCH_METHOD, {Variant(int32_t{70000}), Variant(int32_t{0})});
        FAIL() << "a block number wider than 16 bits selected something";
    } catch (const obrException& e) {
        EXPECT_EQ(e.nErr_, kErrFileRead);
    }
}

TEST_F(ConverterObjectTest, RequestedImageArrivesThroughTheCallbackAfterTheLockIsReleased)
{
    Open(path_);
    ASSERT_EQ(Call(116, DISPATCH_METHOD, {Variant(int32_t{1}), Variant(int32_t{0})}), com::S_OK);
    std::vector<ConverterEvent> events;
    const uint32_t cookie = object_->Advise([&](const ConverterEvent& e) {
        events.push_back(e);
        // Calling back in must not deadlock.
        Variant block;
        object_->Invoke(96, DISPATCH_PROPERTYGET, {}, &block, nullptr);
        EXPECT_EQ(block.I2(), 1);
    });
    ASSERT_EQ(Call(55, DISPATCH_METHOD, {}), com::S_OK);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].dispid, 1);
    EXPECT_NE(events[0].argument, 0);
    ASSERT_TRUE(events[0].image);
    PackedDib dib;
    ASSERT_TRUE(ReadPackedDib(reinterpret_cast<const uint8_t*>(events[0].image->data()), events[0].image->size(), dib));
    EXPECT_EQ(dib.header.biWidth, 64);
    // Frame 0 of block 1 (frames -8 to 7) is running frame 28: the blob sits
    // at its centre.
    const auto [cx, cy] = tvrsfix::BlobCentre(options_, 28);
    const size_t stride = DibStride(64, 8);
    EXPECT_EQ(dib.pixels[stride * static_cast<size_t>(47 - cy) + static_cast<size_t>(cx)], 240);
    EXPECT_TRUE(object_->Unadvise(cookie));
    EXPECT_FALSE(object_->Unadvise(cookie));
    ASSERT_EQ(Call(55, DISPATCH_METHOD, {}), com::S_OK);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ConverterObjectTest, ConvertToFileWritesTheRangeAsANewRecording)
{
    Open(path_);
    const std::string out = (dir_ / "range.tvr").string();
    ASSERT_EQ(Call(97, DISPATCH_METHOD,
                   {Variant(out), Variant(int16_t{0}), Variant(int32_t{5}), Variant(int16_t{1}), Variant(int32_t{-3})}),
              com::S_OK);
    ContainerReader reader;
    reader.Open(out, true);
    const Recording& r = reader.Data();
    ASSERT_EQ(r.blocks.size(), 2u);
    EXPECT_EQ(r.blocks[0].first, 5);
    EXPECT_EQ(r.blocks[0].last, 9);
    EXPECT_EQ(r.blocks[1].first, -8);
    EXPECT_EQ(r.blocks[1].last, -3);
    EXPECT_EQ(r.header.frameCount, 11u);
    EXPECT_EQ(r.properties.at(95), "2");
    std::vector<std::byte> frame(r.header.FrameBytes());
    reader.ReadFrame(0, frame);
    EXPECT_EQ(frame, tvrsfix::MakeFrame(options_, 15)) << "frame 5 of block 0 is running frame 15";

    // A reversed range writes nothing.
    EXPECT_THROW(Call(97, DISPATCH_METHOD,
                      {Variant((dir_ / "bad.tvr").string()), Variant(int16_t{1}), Variant(int32_t{0}),
                       Variant(int16_t{0}), Variant(int32_t{0})}),
                 ConverterError);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "bad.tvr"));
}

TEST_F(ConverterObjectTest, WriteModeRewritesTriggerFramesOnCloseAndTheFileReopens)
{
    ASSERT_EQ(Call(132, DISPATCH_METHOD, {Variant(path_), Variant(int16_t{kOpenModeWrite})}), com::S_OK);
    ASSERT_EQ(Call(96, DISPATCH_PROPERTYPUT, {Variant(int16_t{1})}), com::S_OK);
    ASSERT_EQ(Call(131, DISPATCH_PROPERTYPUT, {Variant(int32_t{-4})}), com::S_OK);
    // Until the close, the file on disk is the original.
    {
        ContainerReader before;
        before.Open(path_, true);
        EXPECT_EQ(before.Data().blocks[1].triggerFrame, 0);
    }
    ASSERT_EQ(Call(2, DISPATCH_METHOD, {}), com::S_OK);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1) << "no temporary file left";

    Open(path_);
    ASSERT_EQ(Call(96, DISPATCH_PROPERTYPUT, {Variant(int16_t{1})}), com::S_OK);
    Variant trigger;
    ASSERT_EQ(Call(131, DISPATCH_PROPERTYGET, {}, &trigger), com::S_OK);
    EXPECT_EQ(trigger.I4(), -4);
    ContainerReader after;
    after.Open(path_, true);
    std::vector<std::byte> frame(after.Data().header.FrameBytes());
    after.ReadFrame(35, frame);
    EXPECT_EQ(frame, tvrsfix::MakeFrame(options_, 35)) << "frames survive the rewrite";
}

// The current block is found by number among many: each block keeps the
// trigger frame put while it was current, and a number the file lacks is
// refused without changing the current block.
TEST_F(ConverterObjectTest, CurrentBlockSelectsEachOfManyBlocksByNumber)
{
    options_.blockFrames.assign(700, 1);
    ASSERT_FALSE(tvrsfix::WriteRecording(path_, options_).empty());
    ASSERT_EQ(Call(132, DISPATCH_METHOD, {Variant(path_), Variant(int16_t{kOpenModeWrite})}), com::S_OK);
    for (int16_t b = 699; b >= 0; b -= 7) {
        ASSERT_EQ(Call(96, DISPATCH_PROPERTYPUT, {Variant(b)}), com::S_OK);
        ASSERT_EQ(Call(131, DISPATCH_PROPERTYPUT, {Variant(int32_t{b % 5 - 2})}), com::S_OK);
    }
    for (int16_t missing : {int16_t{-1}, int16_t{700}, int16_t{32767}})
        EXPECT_THROW(Call(96, DISPATCH_PROPERTYPUT, {Variant(missing)}), ConverterError) << missing;
    Variant current;
    ASSERT_EQ(Call(96, DISPATCH_PROPERTYGET, {}, &current), com::S_OK);
    EXPECT_EQ(current.I2(), 6) << "the last block selected stays current";
    for (int16_t b = 0; b < 700; ++b) {
        ASSERT_EQ(Call(96, DISPATCH_PROPERTYPUT, {Variant(b)}), com::S_OK);
        Variant trigger;
        ASSERT_EQ(Call(131, DISPATCH_PROPERTYGET, {}, &trigger), com::S_OK);
        EXPECT_EQ(trigger.I4(), (699 - b) % 7 == 0 ? b % 5 - 2 : 0) << "block " << b;
    }
}

// Frames count from T=0: a block whose trigger frame moves by d moves its
// numbers by -d in the block table, the frame index and the block text; the
// first block's event frames move with it.
TEST_F(ConverterObjectTest, RewriteNumbersTheMovedBlocksFromTheirNewT0)
{
    ASSERT_EQ(Call(132, DISPATCH_METHOD, {Variant(path_), Variant(int16_t{kOpenModeWrite})}), com::S_OK);
    ASSERT_EQ(Call(96, DISPATCH_PROPERTYPUT, {Variant(int16_t{0})}), com::S_OK);
    ASSERT_EQ(Call(131, DISPATCH_PROPERTYPUT, {Variant(int32_t{3})}), com::S_OK);
    ASSERT_EQ(Call(2, DISPATCH_METHOD, {}), com::S_OK);

    ContainerReader after;
    after.Open(path_, true);
    const Recording& r = after.Data();
    EXPECT_EQ(r.blocks[0].first, -13);
    EXPECT_EQ(r.blocks[0].last, 6);
    EXPECT_EQ(r.blocks[1].first, -8) << "the other block keeps its numbers";
    EXPECT_EQ(r.index[13].frame, 0) << "recorded frame 3 of block 0 is T=0";
    EXPECT_EQ(r.index[20].frame, -8);
    const std::string info = r.properties.at(91);
    EXPECT_NE(info.find(" -13.6/1 "), std::string::npos) << info;
    EXPECT_NE(info.find(" -8.7"), std::string::npos) << info;
    EXPECT_EQ(r.properties.at(73), "-1 -1") << "the events, two frames after the recorded trigger";
    EXPECT_EQ(r.properties.at(113).substr(0, 5), "2/-1 ");
    std::vector<std::byte> frame(r.header.FrameBytes());
    after.ReadFrame(13, frame);
    EXPECT_EQ(frame, tvrsfix::MakeFrame(options_, 13)) << "the pictures stay in their places";
}

TEST_F(ConverterObjectTest, RewriteLeavingTheNumberRangeWritesNothing)
{
    const std::string before = testing_support::TempDir::read(path_);
    ASSERT_EQ(Call(132, DISPATCH_METHOD, {Variant(path_), Variant(int16_t{kOpenModeWrite})}), com::S_OK);
    ASSERT_EQ(Call(96, DISPATCH_PROPERTYPUT, {Variant(int16_t{1})}), com::S_OK);
    ASSERT_EQ(Call(131, DISPATCH_PROPERTYPUT, {Variant(int32_t{INT32_MIN})}), com::S_OK);
    try {
        Call(2, DISPATCH_METHOD, {});
        FAIL() << "the close wrote numbers beyond the range";
    } catch (const ConverterError& e) {
        EXPECT_EQ(e.nErr_, kErrFrameRange) << "not told as a failed header write";
    }
    EXPECT_EQ(testing_support::TempDir::read(path_), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1) << "no temporary file left";
}

TEST_F(ConverterObjectTest, ReadModeNeverWritesTheFile)
{
    const auto before = std::filesystem::last_write_time(path_);
    Open(path_);
    ASSERT_EQ(Call(131, DISPATCH_PROPERTYPUT, {Variant(int32_t{3})}), com::S_OK);
    ASSERT_EQ(Call(2, DISPATCH_METHOD, {}), com::S_OK);
    EXPECT_EQ(std::filesystem::last_write_time(path_), before);
}

TEST_F(ConverterObjectTest, SplitPartOfAnotherCameraIsRefused)
{
    tvrsfix::Options mine = options_;
    mine.parts = 2;
    ASSERT_EQ(tvrsfix::WriteRecording((dir_ / "a.tvr").string(), mine).size(), 2u);
    tvrsfix::Options other = mine;
    other.cameraType = "bz8";
    other.recordingId = 99;
    ASSERT_EQ(tvrsfix::WriteRecording((dir_ / "b.tvr").string(), other).size(), 2u);
    Open((dir_ / "a-V2.tvr").string());
    std::filesystem::copy_file(dir_ / "b-V2.tvr", dir_ / "a-V2.tvr", std::filesystem::copy_options::overwrite_existing);
    try {
        Call(1, DISPATCH_METHOD, {Variant((dir_ / "a-V2.tvr").string())});
        FAIL() << "opened a part of another recording";
    } catch (const ConverterError& e) {
        EXPECT_EQ(e.nErr_, kErrTag);
    }
    // And nothing stays open.
    EXPECT_EQ(Call(20, DISPATCH_PROPERTYGET, {}, nullptr), com::DISP_E_EXCEPTION);
}

TEST_F(ConverterObjectTest, AutoWhiteBalanceEvensTheChannelsOfTheSampleArea)
{
    tvrsfix::Options colour = options_;
    colour.format = PixelFormat::Bgr24;
    const std::string path = (dir_ / "colour.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, colour).empty());
    Open(path);
    ASSERT_EQ(Call(116, DISPATCH_METHOD, {Variant(int32_t{0}), Variant(int32_t{0})}), com::S_OK);
    // A corner of background only, away from the blob.
    ASSERT_EQ(Call(56, DISPATCH_METHOD, {Variant(int16_t{0}), Variant(int16_t{40})}), com::S_OK);
    ASSERT_EQ(Call(85, DISPATCH_METHOD, {Variant(int16_t{4}), Variant(int16_t{4})}), com::S_OK);
    ASSERT_EQ(Call(89, DISPATCH_METHOD, {}), com::S_OK);
    Variant r, b;
    Call(83, DISPATCH_PROPERTYGET, {}, &r);
    Call(84, DISPATCH_PROPERTYGET, {}, &b);
    EXPECT_GT(r.R8(), 1.5) << "red is stored at half the green";
    EXPECT_LT(b.R8(), 1.0) << "blue is stored above the green";
}

// The automatic balance (mode 5) keeps gains of its own: the custom gains
// come back when it is left, its own when it is chosen again, and a preset
// shares the custom ones.
TEST_F(ConverterObjectTest, TheAutomaticBalanceKeepsItsOwnGains)
{
    const auto put = [this](com::DISPID id, Variant v) { ASSERT_EQ(Call(id, DISPATCH_PROPERTYPUT, {v}), com::S_OK); };
    const auto red = [this] {
        Variant r;
        Call(83, DISPATCH_PROPERTYGET, {}, &r);
        return r.R8();
    };
    put(33, Variant(int16_t{0}));
    put(83, Variant(1.5));
    put(33, Variant(int16_t{5}));
    EXPECT_DOUBLE_EQ(red(), 1.0) << "the automatic balance starts at its own";
    put(83, Variant(1.25));
    put(33, Variant(int16_t{2}));
    EXPECT_DOUBLE_EQ(red(), 1.5) << "a preset over the custom gains";
    put(33, Variant(int16_t{0}));
    EXPECT_DOUBLE_EQ(red(), 1.5);
    put(33, Variant(int16_t{5}));
    EXPECT_DOUBLE_EQ(red(), 1.25);
}

// With the default settings ReadFrame reads rows straight into the bitmap;
// the result must be the renderer's, padding included (odd widths).
TEST_F(ConverterObjectTest, DirectReadEqualsTheRenderedBitmap)
{
    for (const PixelFormat format : {PixelFormat::Mono8, PixelFormat::Bgr24}) {
        tvrsfix::Options odd = options_;
        odd.format = format;
        odd.width = 10;
        odd.height = 7;
        const std::string path = (dir_ / ("odd" + std::to_string(static_cast<int>(format)) + ".tvr")).string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, odd).empty());
        Open(path);
        ASSERT_EQ(Call(116, DISPATCH_METHOD, {Variant(int32_t{1}), Variant(int32_t{3})}), com::S_OK);
        std::vector<std::byte> direct(MaxFrameBufferSize(10, 7), std::byte{0x5A});
        ASSERT_EQ(Call(66, DISPATCH_METHOD, {Variant(std::span<std::byte>(direct))}), com::S_OK);

        std::vector<std::byte> rendered(direct.size(), std::byte{0x5A});
        Renderer renderer;
        const size_t n = renderer.Render(tvrsfix::MakeFrame(odd, 20 + 8 + 3), format, 10, 7, rendered);
        ASSERT_GT(n, 0u);
        EXPECT_TRUE(std::equal(rendered.begin(), rendered.begin() + static_cast<std::ptrdiff_t>(n), direct.begin()))
            << static_cast<int>(format);
    }
}

// A copy for reading renders with the object's settings from its selection
// on, and selects on its own: neither moves the other's frame.
TEST_F(ConverterObjectTest, CloneForReadingKeepsTheSettingsAndSelectsOnItsOwn)
{
    Open(path_);
    ASSERT_EQ(Call(31, DISPATCH_PROPERTYPUT, {Variant(int16_t{4})}), com::S_OK);
    ASSERT_EQ(Call(116, DISPATCH_METHOD, {Variant(int32_t{1}), Variant(int32_t{3})}), com::S_OK);
    Variant made;
    ASSERT_EQ(Call(kCloneForReadingDispid, DISPATCH_METHOD, {}, &made), com::S_OK);
    const std::shared_ptr<com::IDispatch> clone = made.Dispatch();
    ASSERT_NE(clone, nullptr);
    const size_t size = MaxFrameBufferSize(options_.width, options_.height);
    const auto read = [&](com::IDispatch& from) {
        std::vector<std::byte> packed(size);
        std::vector<Variant> args{Variant(std::span<std::byte>(packed))};
        EXPECT_EQ(from.Invoke(66, DISPATCH_METHOD, args, nullptr, nullptr), com::S_OK);
        return packed;
    };
    const std::vector<std::byte> frame3 = read(*object_);
    EXPECT_EQ(read(*clone), frame3);

    std::vector<Variant> select{Variant(int32_t{1}), Variant(int32_t{5})};
    ASSERT_EQ(clone->Invoke(116, DISPATCH_METHOD, select, nullptr, nullptr), com::S_OK);
    const std::vector<std::byte> frame5 = read(*clone);
    EXPECT_NE(frame5, frame3);
    EXPECT_EQ(read(*object_), frame3);
    ASSERT_EQ(Call(116, DISPATCH_METHOD, {Variant(int32_t{1}), Variant(int32_t{5})}), com::S_OK);
    EXPECT_EQ(read(*object_), frame5);
}

// A copy for reading reads the file the object has open, as the object
// read it: a recording written over its name meanwhile (another take, other
// frames) or a name gone changes nothing of what the copy reads. Without a
// file open there is nothing to copy.
TEST_F(ConverterObjectTest, CloneForReadingReadsTheFileTheObjectHasOpen)
{
    const size_t size = MaxFrameBufferSize(options_.width, options_.height);
    const auto read = [&](com::IDispatch& from) {
        std::vector<std::byte> packed(size);
        std::vector<Variant> args{Variant(std::span<std::byte>(packed))};
        EXPECT_EQ(from.Invoke(66, DISPATCH_METHOD, args, nullptr, nullptr), com::S_OK);
        return packed;
    };
    Variant none;
    EXPECT_NE(Call(kCloneForReadingDispid, DISPATCH_METHOD, {}, &none), com::S_OK);

    Open(path_);
    ASSERT_EQ(Call(116, DISPATCH_METHOD, {Variant(int32_t{1}), Variant(int32_t{3})}), com::S_OK);
    const std::vector<std::byte> frame3 = read(*object_);
    for (const bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "written over" : "removed");
        if (replaced) {
            tvrsfix::Options other = options_;
            other.blockFrames = {4};
            other.width = options_.width / 2;
            const std::string elsewhere = (dir_ / "other.tvr").string();
            ASSERT_FALSE(tvrsfix::WriteRecording(elsewhere, other).empty());
            std::filesystem::rename(elsewhere, path_);
        } else {
            std::filesystem::remove(path_);
        }
        Variant made;
        ASSERT_EQ(Call(kCloneForReadingDispid, DISPATCH_METHOD, {}, &made), com::S_OK);
        const std::shared_ptr<com::IDispatch> clone = made.Dispatch();
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(read(*clone), frame3);
        // The object's recording has a block 1 (frames -8 to 7); the other has none.
        std::vector<Variant> select{Variant(int32_t{1}), Variant(int32_t{7})};
        EXPECT_EQ(clone->Invoke(116, DISPATCH_METHOD, select, nullptr, nullptr), com::S_OK);
    }
}

// The workers of a run copy one object at once, each copy made on its own
// thread: every copy reads what the object reads, and a close meanwhile
// leaves the copies made before it reading on, while those asked after it
// are refused.
TEST_F(ConverterObjectTest, CopiesMadeOnSeveralThreadsAtOnceReadAsTheObject)
{
    Open(path_);
    ASSERT_EQ(Call(116, DISPATCH_METHOD, {Variant(int32_t{1}), Variant(int32_t{3})}), com::S_OK);
    const size_t size = MaxFrameBufferSize(options_.width, options_.height);
    const auto read = [&](com::IDispatch& from) {
        std::vector<std::byte> packed(size);
        std::vector<Variant> args{Variant(std::span<std::byte>(packed))};
        return from.Invoke(66, DISPATCH_METHOD, args, nullptr, nullptr) == com::S_OK ? packed
                                                                                     : std::vector<std::byte>();
    };
    const std::vector<std::byte> frame3 = read(*object_);
    ASSERT_FALSE(frame3.empty());

    constexpr int kThreads = 8;
    std::array<int, kThreads> copied{};
    std::array<int, kThreads> wrong{};
    std::atomic<int> started = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                Variant made;
                std::vector<Variant> none;
                const bool ok = object_->Invoke(kCloneForReadingDispid, DISPATCH_METHOD, none, &made, nullptr) ==
                                com::S_OK;
                if (i == 0)
                    ++started;
                if (!ok)
                    continue;
                ++copied[static_cast<size_t>(t)];
                if (!made.Dispatch() || read(*made.Dispatch()) != frame3)
                    ++wrong[static_cast<size_t>(t)];
            }
        });
    }
    while (started < kThreads)
        std::this_thread::yield();
    EXPECT_EQ(Call(2, DISPATCH_METHOD, {}), com::S_OK);
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_GT(copied[static_cast<size_t>(t)], 0) << "thread " << t;
        EXPECT_EQ(wrong[static_cast<size_t>(t)], 0) << "thread " << t;
    }
    Variant none;
    EXPECT_NE(Call(kCloneForReadingDispid, DISPATCH_METHOD, {}, &none), com::S_OK);
}

// Rows read straight into a bitmap are the rendered packed bitmap turned
// upright, padding included, at the depth it is shown at (16-bit mono as 8
// bits): shown as stored or rendered, a frame at the size asked for is
// served, and nothing is written for another size or depth (grey rows fit
// in a colour bitmap's buffer, so the depth is asked for, not guessed).
TEST_F(ConverterObjectTest, RowsReadAreThePackedBitmapTurnedUpright)
{
    struct Case {
        const char* name;
        PixelFormat format;
        int32_t width; // 12: rows without padding at either depth
        int32_t askedWidth;
        int32_t askedHeight;
        int32_t askedBits;
        bool toned; // a gamma curve: the frame is rendered, not shown as stored
        int32_t served;
    };
    const Case cases[] = {
        {"colour at its size", PixelFormat::Bgr24, 10, 10, 7, 24, false, 1},
        {"colour rows without padding", PixelFormat::Bgr24, 12, 12, 7, 24, false, 1},
        {"colour asked at another width", PixelFormat::Bgr24, 10, 12, 7, 24, false, 0},
        {"colour asked at another height", PixelFormat::Bgr24, 10, 10, 6, 24, false, 0},
        {"colour toned: rendered into the rows", PixelFormat::Bgr24, 10, 10, 7, 24, true, 1},
        {"colour asked at the grey depth", PixelFormat::Bgr24, 10, 10, 7, 8, false, 0},
        {"colour toned asked at the grey depth", PixelFormat::Bgr24, 12, 12, 7, 8, true, 0},
        {"mono at its size", PixelFormat::Mono8, 10, 10, 7, 8, false, 1},
        {"mono rows without padding", PixelFormat::Mono8, 12, 12, 7, 8, false, 1},
        {"mono asked at another width", PixelFormat::Mono8, 10, 12, 7, 8, false, 0},
        {"mono toned: rendered into the rows", PixelFormat::Mono8, 10, 10, 7, 8, true, 1},
        {"mono toned asked at another height", PixelFormat::Mono8, 10, 10, 6, 8, true, 0},
        {"mono asked at the colour depth", PixelFormat::Mono8, 10, 10, 7, 24, false, 0},
        {"mono toned asked at the colour depth", PixelFormat::Mono8, 12, 12, 7, 24, true, 0},
        {"16-bit mono asked at the colour depth", PixelFormat::Mono16, 10, 10, 7, 24, false, 0},
        {"16-bit mono, rendered to 8 bits", PixelFormat::Mono16, 10, 10, 7, 8, false, 1},
        {"16-bit mono toned", PixelFormat::Mono16, 12, 12, 7, 8, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tvrsfix::Options odd = options_;
        odd.format = c.format;
        odd.width = static_cast<uint32_t>(c.width);
        odd.height = 7;
        const std::string path = (dir_ / ("rows-" + std::to_string(static_cast<int>(c.format)) + "-" +
                                          std::to_string(c.width) + ".tvr")).string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, odd).empty());
        Open(path);
        // The settings stay with the object from case to case.
        ASSERT_EQ(Call(31, DISPATCH_PROPERTYPUT, {Variant(static_cast<int16_t>(c.toned ? 4 : 0))}), com::S_OK);
        ASSERT_EQ(Call(116, DISPATCH_METHOD, {Variant(int32_t{1}), Variant(int32_t{3})}), com::S_OK);
        const bool colour = c.format == PixelFormat::Bgr24;
        // The rows of the bitmap the caller asks for.
        const size_t stride = (static_cast<size_t>(c.width) * static_cast<size_t>(c.askedBits / 8) + 3) / 4 * 4;
        const size_t bitsAt = 40 + (colour ? 0 : 1024); // past the grey colour table
        std::vector<std::byte> rows(stride * 7, std::byte{0x5A});
        Variant served;
        ASSERT_EQ(Call(kReadFrameRowsDispid, DISPATCH_METHOD,
                       {Variant(std::span<std::byte>(rows)), Variant(c.askedWidth), Variant(c.askedHeight),
                        Variant(c.askedBits)},
                       &served),
                  com::S_OK);
        EXPECT_EQ(served.I4(), c.served);
        if (c.served == 0) {
            EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](std::byte b) { return b == std::byte{0x5A}; }));
            continue;
        }
        std::vector<std::byte> packed(MaxFrameBufferSize(static_cast<uint32_t>(c.width), 7), std::byte{0x5A});
        ASSERT_EQ(Call(66, DISPATCH_METHOD, {Variant(std::span<std::byte>(packed))}), com::S_OK);
        for (size_t y = 0; y < 7; ++y)
            EXPECT_TRUE(std::equal(rows.begin() + static_cast<std::ptrdiff_t>(y * stride),
                                   rows.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride),
                                   packed.begin() + static_cast<std::ptrdiff_t>(bitsAt + (6 - y) * stride)))
                << "row " << y;
    }
}

// Rows of another size than the bitmap asked for are a caller's error, one
// byte short or over: the call fails rather than write a guess.
TEST_F(ConverterObjectTest, RowsReadRefusesRowsOfAnotherSize)
{
    tvrsfix::Options colour = options_;
    colour.format = PixelFormat::Bgr24;
    const std::string path = (dir_ / "rows-small.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, colour).empty());
    Open(path);
    ASSERT_EQ(Call(116, DISPATCH_METHOD, {Variant(int32_t{1}), Variant(int32_t{3})}), com::S_OK);
    const int32_t w = static_cast<int32_t>(colour.width);
    const int32_t h = static_cast<int32_t>(colour.height);
    const size_t exact = static_cast<size_t>((w * 3 + 3) / 4 * 4) * static_cast<size_t>(h);
    for (const size_t size : {exact - 1, exact + 1}) {
        SCOPED_TRACE(size);
        std::vector<std::byte> rows(size);
        Variant served;
        EXPECT_THROW(Call(kReadFrameRowsDispid, DISPATCH_METHOD,
                          {Variant(std::span<std::byte>(rows)), Variant(w), Variant(h), Variant(int32_t{24})}, &served),
                     ConverterError);
    }
}

// The player and the tracker read frames from their own threads.
TEST_F(ConverterObjectTest, TwoThreadsReadFramesFromOneObject)
{
    Open(path_);
    Variant size;
    ASSERT_EQ(Call(65, DISPATCH_PROPERTYGET, {}, &size), com::S_OK);
    auto reader = [&](int32_t frame, int16_t angle) {
        std::vector<std::byte> buffer(static_cast<size_t>(size.I4()));
        for (int i = 0; i < 40; ++i) {
            std::vector<Variant> select = {Variant(int32_t{0}), Variant(frame)};
            std::vector<Variant> read = {Variant(std::span<std::byte>(buffer))};
            std::vector<Variant> rotate = {Variant(angle)};
            EXPECT_EQ(object_->Invoke(116, DISPATCH_METHOD, select, nullptr, nullptr), com::S_OK);
            EXPECT_EQ(object_->Invoke(93, DISPATCH_PROPERTYPUT, rotate, nullptr, nullptr), com::S_OK);
            EXPECT_EQ(object_->Invoke(66, DISPATCH_METHOD, read, nullptr, nullptr), com::S_OK);
        }
    };
    std::thread player(reader, 3, int16_t{0});
    std::thread tracker(reader, -5, int16_t{90});
    player.join();
    tracker.join();
}

TEST_F(ConverterObjectTest, RotationOutsideTheFourAnglesIsRefused)
{
    EXPECT_EQ(Call(93, DISPATCH_PROPERTYPUT, {Variant(int16_t{45})}), com::DISP_E_EXCEPTION);
    EXPECT_EQ(Call(171, DISPATCH_PROPERTYPUT, {Variant(int16_t{2})}), com::DISP_E_EXCEPTION);
}

} // namespace
