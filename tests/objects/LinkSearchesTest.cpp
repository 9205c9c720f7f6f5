#include "objects/links/LinkSearches.h"
#include "ManagedObjects.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
using IdSet = std::set<uint32_t>;

class LinkSearchesTest : public ManagedObjectsTest
{
protected:
    // Objects linked each to the next, all with the rail flag.
    std::vector<GameObjectPtr> Chain(size_t count, const char16_t* record = u"piece")
    {
        // Copies of one prototype, registered under ids of their own: much
        // quicker than building every object from its record.
        const GameObjectPtr prototype = MakeLinkable(true, record);
        SetFlags(prototype, {"rail"});
        std::vector<GameObjectPtr> chain;
        for (size_t i = 0; i < count; ++i)
        {
            chain.emplace_back(new GameObject(*prototype));
            chain.back()->id = m_nextId++;
            EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(chain.back()));
            if (i > 0)
            {
                LinkObjects(chain[i - 1], chain[i]);
            }
        }
        return chain;
    }

    // A straight track along x: piece i runs from x = 10 i (front) to 10 (i + 1) (back).
    std::vector<GameObjectPtr> Track(size_t count)
    {
        std::vector<GameObjectPtr> track = Chain(count);
        for (size_t i = 0; i < count; ++i)
        {
            SetEnds(track[i], {10.0f * i, 0, 0}, {10.0f * (i + 1), 0, 0});
        }
        return track;
    }

    static void SetEnds(const GameObjectPtr& piece, NiPoint3 front, NiPoint3 back)
    {
        piece->AddVariable<NiPoint3>("fronttranslation", front);
        piece->AddVariable<NiPoint3>("backtranslation", back);
    }

private:
    uint32_t m_nextId = 0x40000000;
};
} // namespace

TEST_F(LinkSearchesTest, TriangleIsARingAndAChainIsNot)
{
    const auto triangle = Chain(3);
    LinkObjects(triangle[2], triangle[0]);
    EXPECT_TRUE(IsLinkedRing(triangle[0], RAIL));
    EXPECT_FALSE(IsLinkedRing(triangle[0], FENCE));

    for (const size_t length : {2u, 5u})
    {
        const auto chain = Chain(length);
        EXPECT_FALSE(IsLinkedRing(chain[0], RAIL)) << length;
        EXPECT_FALSE(IsLinkedRing(chain[1], RAIL)) << length;
    }
    EXPECT_FALSE(IsLinkedRing(GameObjectPtr(), RAIL));
}

TEST_F(LinkSearchesTest, RingNeedsTheStartsOwnFlag)
{
    const auto triangle = Chain(3);
    LinkObjects(triangle[2], triangle[0]);
    triangle[0]->GetVariable<bool>(RAIL) = false;
    EXPECT_FALSE(IsLinkedRing(triangle[0], RAIL));
    EXPECT_FALSE(IsLinkedRing(triangle[1], RAIL));
}

TEST_F(LinkSearchesTest, LoopThatMissesTheStartEnds)
{
    // A spur from the start into a triangle: the search must end, and the
    // start closes no ring.
    const auto spur = Chain(2);
    const auto triangle = Chain(3);
    LinkObjects(triangle[2], triangle[0]);
    LinkObjects(spur[1], triangle[0]);
    EXPECT_FALSE(IsLinkedRing(spur[0], RAIL));
    EXPECT_TRUE(IsLinkedRing(triangle[1], RAIL));
}

TEST_F(LinkSearchesTest, LongRingAndLongChainNeedNoStack)
{
    const auto chain = Chain(100000);
    EXPECT_FALSE(IsLinkedRing(chain[0], RAIL));
    LinkObjects(chain.back(), chain.front());
    EXPECT_TRUE(IsLinkedRing(chain[0], RAIL));

    IdSet group;
    CollectLinkedGroup(chain[0]->id, group, GAMEOBJECTMANAGER());
    EXPECT_EQ(group.size(), chain.size());
}

TEST_F(LinkSearchesTest, CollectLinkedGroup)
{
    IdSet group{};
    const GameObjectPtr lonely = MakeLinkable();
    CollectLinkedGroup(lonely->id, group, GAMEOBJECTMANAGER());
    EXPECT_TRUE(group.empty());

    const auto chain = Chain(4);
    const GameObjectPtr other = MakeLinkable();
    CollectLinkedGroup(chain[0]->id, group, GAMEOBJECTMANAGER());
    EXPECT_EQ(group, (IdSet{chain[0]->id, chain[1]->id, chain[2]->id, chain[3]->id}));

    group.clear();
    CollectLinkedGroup(999, group, GAMEOBJECTMANAGER());
    EXPECT_TRUE(group.empty());
}

TEST_F(LinkSearchesTest, PrefixGroupStopsAtOtherRecords)
{
    const auto fence = Chain(5, u"fence_wood");
    fence[2]->recordName = u"gate_iron";
    IdSet group;
    CollectLinkedGroupByRecordPrefixById(fence[0]->id, group, u"fence_");
    EXPECT_EQ(group, (IdSet{fence[0]->id, fence[1]->id}));

    group.clear();
    CollectLinkedGroupByRecordPrefixById(fence[2]->id, group, u"fence_");
    EXPECT_TRUE(group.empty());

    group.clear();
    CollectLinkedGroupByRecordPrefixById(fence[2]->id, group, u"");
    EXPECT_EQ(group.size(), 5u);

    group.clear();
    CollectLinkedGroupByRecordPrefixById(fence[0]->id, group, u"fence_wood_and_more");
    EXPECT_TRUE(group.empty());
}

TEST_F(LinkSearchesTest, TouchingEndsInOrder)
{
    struct Case
    {
        NiPoint3 aFront, aBack, bFront, bBack;
        int32_t expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {0.5f, 0, 0}, {-0.5f, 0, 0}, 2},
        {{0, 0, 0}, {10, 0, 0}, {-10, 0, 0}, {0, 0.999f, 5}, 1},
        {{0, 0, 0}, {10, 0, 0}, {10.999f, 0, 0}, {20, 0, 0}, 3},
        {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {10, -0.5f, 0}, 4},
        {{0, 0, 0}, {10, 0, 0}, {11, 0, 0}, {20, 0, 0}, 0},
        {{0, 0, 0}, {10, 0, 0}, {-1, 0, 0}, {0, 1, 0}, 0},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        const GameObjectPtr a = Make();
        const GameObjectPtr b = Make();
        SetEnds(a, c.aFront, c.aBack);
        SetEnds(b, c.bFront, c.bBack);
        EXPECT_EQ(GetTouchingEnds(a, b), c.expected) << "case " << index++;
    }
    EXPECT_EQ(GetTouchingEnds(Make(), GameObjectPtr()), 0);
}

TEST_F(LinkSearchesTest, MoveAlongTrack)
{
    const auto track = Track(3);
    struct Case
    {
        float start;
        float distance;
        bool reverse;
        uint32_t piece; // index into the track, 3 for none
        float end;
    };
    const Case cases[] = {
        {5, 0, false, 3, 5},     // no move at all
        {5, 3, false, 0, 8},     // within the piece
        {5, 5, false, 0, 10},    // exactly on the end: stays on the piece
        {5, 12, false, 1, 17},   // into the next piece
        {5, 21, false, 2, 26},   // two pieces on
        {5, 100, false, 3, 30},  // past the track's end
        {5, -7, false, 3, 0},    // back past the first piece's front
        {25, -12, false, 1, 13}, // backwards over a link
        {25, 3, true, 2, 22},    // reversed: towards the front
        {25, 12, true, 1, 13},   // reversed over a link
    };
    int index = 0;
    for (const Case& c : cases)
    {
        const size_t startPiece = c.start < 10 ? 0 : c.start < 20 ? 1 : 2;
        NiPoint3 position(c.start, 0, 0);
        const uint32_t reached =
            MoveAlongLinkedObjects(track[startPiece], RAIL, c.distance, position, c.reverse);
        EXPECT_EQ(reached, c.piece < 3 ? track[c.piece]->id : 0u) << "case " << index;
        EXPECT_FLOAT_EQ(position.x, c.end) << "case " << index;
        ++index;
    }
}

TEST_F(LinkSearchesTest, WalkOverALongTrackNeedsNoStack)
{
    const auto track = Track(100000);
    NiPoint3 position(0, 0, 0);
    EXPECT_EQ(MoveAlongLinkedObjects(track[0], RAIL, 2e6f, position, false), 0u);
    EXPECT_FLOAT_EQ(position.x, 1e6f);
}

TEST_F(LinkSearchesTest, WalkWithoutProgressEnds)
{
    // Pieces of no length linked in a ring: the walk would go round for ever.
    const auto ring = Chain(3);
    LinkObjects(ring[2], ring[0]);
    for (const GameObjectPtr& piece : ring)
    {
        SetEnds(piece, {1, 1, 0}, {1, 1, 0});
    }
    NiPoint3 position(1, 1, 0);
    EXPECT_EQ(MoveAlongLinkedObjects(ring[0], RAIL, 5, position, false), 0u);

    // A ring track and a distance too large for its pieces to shorten.
    const auto loop = Track(4);
    LinkObjects(loop[3], loop[0]);
    position = NiPoint3(0, 0, 0);
    EXPECT_EQ(MoveAlongLinkedObjects(loop[0], RAIL, 1e30f, position, false), 0u);
}
