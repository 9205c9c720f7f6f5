/*
 * Checks the values and registries that are set up at start-up: constants by their exact bits, the
 * sine table, the running kind numbers, the order in which libraries start and stop, and the key
 * types. The library callbacks write to globals in this test, which are emptied before each phase.
 * The library registry is shared by the whole process, so its fixture empties it around each test.
 * The key types are held process-wide too, so their test allows for types registered earlier.
 */
#include "engine/main/math/NiMath.h"
#include "engine/system/NiLogFileTable.h"
#include "engine/system/NiStaticDataRegistry.h"
#include "objects/MathConstants.h"
#include "objects/registration/FastSinTable.h"
#include "objects/registration/GuiKindNumbers.h"
#include "objects/registration/KeyTypeRegistration.h"
#include "objects/registration/LibraryRegistration.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {
// Comparing bit patterns demands the exact float and shows a difference in the last place that
// printed decimals could hide.
uint32_t Bits(float value)
{
    return std::bit_cast<uint32_t>(value);
}
} // namespace

TEST(MathConstants, FloatBitPatterns)
{
    EXPECT_EQ(Bits(Pi), 0x40490FDBu);
    // Doubling a float adds one to its exponent, 0x00800000 in the bits: 0x40490FDB becomes
    // 0x40C90FDB. Halving takes the same amount off, which gives 0x3FC90FDB.
    EXPECT_EQ(Bits(TwoPi), 0x40C90FDBu);
    EXPECT_EQ(Bits(HalfPi), 0x3FC90FDBu);
    EXPECT_EQ(Bits(DegToRad), 0x3C8EFA36u);
    EXPECT_EQ(Bits(RadToDeg), 0x42652EE0u);
    // Computed as the start-up phase computes it: atan(1) * 4 in double, to float.
    EXPECT_EQ(Bits(static_cast<float>(std::atan(1.0) * 4.0)), Bits(Pi));
    // The engine's own constants carry the same values.
    EXPECT_EQ(Bits(NI_PI), 0x40490FDBu);
    EXPECT_EQ(Bits(NI_HALF_PI), 0x3FC90FDBu);
    EXPECT_EQ(Bits(NI_TWO_PI), 0x40C90FDBu);
}

TEST(FastSin, TableEntriesAndWrapping)
{
    const FastSinTable& table = FastSinTable::Instance();
    // Entries per radian: 180 steps of two degrees over two pi, or 90 / pi.
    EXPECT_FLOAT_EQ(FastSinTable::kIndexFactor, 28.647888f);
    EXPECT_EQ(table.GetEntry(0), 0.0f);
    // Entry n holds the sine of 2n degrees, so entry 45 is the sine of 90 degrees and entry 28
    // that of 56 degrees.
    EXPECT_FLOAT_EQ(table.GetEntry(45), 1.0f);
    EXPECT_FLOAT_EQ(table.GetEntry(28), 0.8290375f);

    // -pi/2 wraps to 4.712389 and takes entry 135.
    EXPECT_EQ(FastSin(-HalfPi), -1.0f);
    // 1 radian * 28.647888 is 28.6, and the fraction is cut off, which leaves entry 28.
    EXPECT_EQ(FastSin(1.0f), table.GetEntry(28));
    // The float nearest two pi is a full turn, index 180, and has to read as zero just like angle
    // 0.
    EXPECT_EQ(FastSin(6.2831855f), 0.0f);
    // Steps of two degrees without interpolation: 3 degrees reads 2 degrees.
    EXPECT_EQ(FastSin(3.0f * DegToRad), table.GetEntry(1));
    // Whole turns fall away before the lookup, so four turns more still read entry 45, and three
    // turns less still read the entry for -pi/2.
    EXPECT_EQ(FastSin(HalfPi + 4.0f * TwoPi), table.GetEntry(45));
    EXPECT_EQ(FastSin(-HalfPi - 3.0f * TwoPi), FastSin(-HalfPi));
}

// At 1e30 one turn is far smaller than the gap between neighbouring floats, so adding turns one by
// one would never move the angle. The result must equal that of the fmod remainder moved up by one
// turn. NaN and the infinities have no remainder and give zero.
TEST(FastSin, AnglesOffTheCircleGiveZero)
{
    // Neither hangs nor reads outside the table.
    EXPECT_EQ(FastSin(-1.0e30f), FastSin(std::fmod(-1.0e30f, NI_TWO_PI) + NI_TWO_PI));
    EXPECT_EQ(FastSin(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(FastSin(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(FastSin(-std::numeric_limits<float>::infinity()), 0.0f);
    // Only the range is checked, because at this size neighbouring floats lie many turns apart.
    EXPECT_LE(std::fabs(FastSin(3.0e38f)), 1.0f);
}

TEST(GuiKindNumbers, FamiliesCountInRunOrder)
{
    // A local object starts its counts afresh, whatever the shared instance has already handed
    // out. Component kinds begin at 1, the other three families at 0.
    GuiKindNumbers numbers;
    EXPECT_EQ(numbers.NextComponentKind(), 1u);
    EXPECT_EQ(numbers.NextComponentKind(), 2u);
    EXPECT_EQ(numbers.NextEventKind(), 0u);
    EXPECT_EQ(numbers.NextEventKind(), 1u);
    EXPECT_EQ(numbers.NextControllerKind(), 0u);
    EXPECT_EQ(numbers.NextControllerNotificationKind(), 0u);
    EXPECT_EQ(numbers.NextControllerNotificationKind(), 1u);
    // The other families have counted in between, yet components go on from 2 to 3: the counters
    // are independent.
    EXPECT_EQ(numbers.NextComponentKind(), 3u);
    EXPECT_EQ(numbers.NextControllerKind(), 1u);
    // The program's numbers are handed out on the same rules.
    EXPECT_NE(GuiKindNumbers::Instance().NextComponentKind(), 0u);
}

namespace {
// The callbacks are plain functions without an object to write to, so their calls and observations
// go into globals.
std::vector<std::string> g_libraryCalls;
bool g_systemUpAtCoreStart = false;
bool g_systemUpAtCoreEnd = false;

// Each N makes a separate function whose address can be registered as a callback. N indexes the
// seven names, so it must lie between 0 and 6.
template <int N> void Startup()
{
    static const char* const kNames[] = {"core",   "renderer",  "collision", "nsb",
                                         "effect", "animation", "particles"};
    if (N == 0)
    {
        // The core is the first library to start, so this shows whether the log file table was up
        // before any of them.
        g_systemUpAtCoreStart = NiLogFileTable::IsInitialized();
    }
    g_libraryCalls.push_back(std::string(kNames[N]) + " up");
}

template <int N> void Shutdown()
{
    static const char* const kNames[] = {"core",   "renderer",  "collision", "nsb",
                                         "effect", "animation", "particles"};
    if (N == 0)
    {
        // The core is the last to stop, so this shows whether the log file table outlived all the
        // libraries.
        g_systemUpAtCoreEnd = NiLogFileTable::IsInitialized();
    }
    g_libraryCalls.push_back(std::string(kNames[N]) + " down");
}

// The registry is process-wide: start each test with an empty one and leave one.
class LibraryRegistrationTest : public ::testing::Test
{
protected:
    LibraryRegistrationTest() { NiStaticDataRegistry::Clear(); }
    ~LibraryRegistrationTest() override { NiStaticDataRegistry::Clear(); }
};
} // namespace

TEST_F(LibraryRegistrationTest, LibrariesStartInRegistrationOrderAndTheCoreEndsLast)
{
    using Slot = LibraryRegistration::Slot;
    // One use count per library, shared by all its registrations. It is declared before them and
    // therefore destroyed after them.
    uint32_t uses[7] = {};
    // The first object of each library registers it; later ones only count.
    const LibraryRegistration registrations[] = {
        {uses[0], Slot::Main, &Startup<0>, &Shutdown<0>},
        {uses[1], Slot::Added, &Startup<1>, &Shutdown<1>},
        {uses[0], Slot::Main, &Startup<0>, &Shutdown<0>},
        {uses[2], Slot::Added, &Startup<2>, &Shutdown<2>},
        {uses[1], Slot::Added, &Startup<1>, &Shutdown<1>},
        {uses[3], Slot::Added, &Startup<3>, &Shutdown<3>},
        {uses[4], Slot::Added, &Startup<4>, &Shutdown<4>},
        {uses[5], Slot::Added, &Startup<5>, &Shutdown<5>},
        {uses[6], Slot::Added, &Startup<6>, &Shutdown<6>},
        {uses[5], Slot::Added, &Startup<5>, &Shutdown<5>},
    };
    (void)registrations;
    // Libraries 0 and 1 were each named twice in the list: the second object raised the count but
    // added no second library.
    EXPECT_EQ(uses[0], 2u);
    EXPECT_EQ(uses[1], 2u);
    // Ten objects name seven libraries, but the core sits in the main slot and is not counted
    // here, which leaves six.
    EXPECT_EQ(NiStaticDataRegistry::GetNumLibraries(), 6u);

    g_libraryCalls.clear();
    NiStaticDataRegistry::Init();
    EXPECT_TRUE(g_systemUpAtCoreStart);
    EXPECT_EQ(g_libraryCalls,
              (std::vector<std::string>{"core up", "renderer up", "collision up", "nsb up",
                                        "effect up", "animation up", "particles up"}));
    g_libraryCalls.clear();
    NiStaticDataRegistry::Shutdown();
    // The added libraries stop in the order they started, not in reverse; only the core moves from
    // first to last.
    EXPECT_EQ(g_libraryCalls, (std::vector<std::string>{"renderer down", "collision down",
                                                        "nsb down", "effect down", "animation down",
                                                        "particles down", "core down"}));
    EXPECT_TRUE(g_systemUpAtCoreEnd);
    // Together with the flag above: the table still stood while the core shut down and was gone
    // once Shutdown returned.
    EXPECT_FALSE(NiLogFileTable::IsInitialized());
}

TEST(KeyTypeRegistration, EachTypeRegistersOnce)
{
    using Content = KeyTypeRegistration::Content;
    using Interp = KeyTypeRegistration::Interpolation;
    size_t supported = 0;
    for (size_t c = 0; c < KeyTypeRegistration::kContentCount; ++c)
    {
        for (size_t i = 0; i < KeyTypeRegistration::kInterpolationCount; ++i)
        {
            // The bool adds 0 or 1, so the sum is the number of supported pairs.
            supported +=
                KeyTypeRegistration::IsSupported(static_cast<Content>(c), static_cast<Interp>(i));
        }
    }
    EXPECT_EQ(supported, 21u);

    // The basic triple, as the source files call it: rotation, position, float.
    const struct
    {
        Content content;
        uint32_t size;
    } kBasic[] = {{Content::Rotation, 20}, {Content::Position, 16}, {Content::Float, 8}};
    for (const auto& key : kBasic)
    {
        // Other code in the process may have registered the type already, so the expected result
        // of the first call is worked out beforehand.
        const bool first = !KeyTypeRegistration::IsRegistered(key.content, Interp::NoInterp);
        EXPECT_EQ(KeyTypeRegistration::Register(key.content, Interp::NoInterp, key.size), first);
        // Read back instead of taken from key.size, since an earlier registration may have set
        // another size.
        const uint32_t size = KeyTypeRegistration::GetKeySize(key.content, Interp::NoInterp);
        // 99 differs from all three basic sizes, so a repeated call that overwrote the entry would
        // show in the size check below.
        EXPECT_FALSE(KeyTypeRegistration::Register(key.content, Interp::NoInterp, 99));
        EXPECT_FALSE(KeyTypeRegistration::Register(key.content, Interp::NoInterp, 99));
        EXPECT_EQ(KeyTypeRegistration::GetKeySize(key.content, Interp::NoInterp), size);
        EXPECT_TRUE(KeyTypeRegistration::IsRegistered(key.content, Interp::NoInterp));
    }

    // Euler keys are rotations only; bools have no linear keys; colours no TCB.
    EXPECT_FALSE(KeyTypeRegistration::Register(Content::Float, Interp::Euler, 4));
    EXPECT_FALSE(KeyTypeRegistration::Register(Content::Bool, Interp::Linear, 4));
    EXPECT_FALSE(KeyTypeRegistration::Register(Content::Color, Interp::TCB, 4));
    EXPECT_FALSE(KeyTypeRegistration::IsRegistered(Content::Bool, Interp::Linear));
    // A refused pair leaves nothing behind and reports size 0.
    EXPECT_EQ(KeyTypeRegistration::GetKeySize(Content::Color, Interp::TCB), 0u);
}
