/*
 * Exercises a candidate list whose state lives in three variables of a game object: the entries,
 * one value per entry, and a cursor to the next entry to rate. The tests write these variables
 * directly, act through a short-lived list object, then read the variables back. The path they
 * follow is adding an entry, rating it at the cursor, which moves it up by value, and wrapping the
 * cursor to 0 at the end. Further tests cover mismatched or missing variables, binding, the range
 * and path scaling helpers, and the controller functions that work on the same variables.
 */
#include "actors/candidates/CandidateList.h"
#include "actors/candidates/CellListController.h"
#include "actors/candidates/InteractorListController.h"
#include "objects/variables/HashKeyCache.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {
class CandidateListTest : public ::testing::Test
{
protected:
    CandidateListTest()
    {
        object->AddVariable<STDvector<uint32_t>>("listherd", {});
        object->AddVariable<STDvector<float>>("listherdvalue", {});
        object->AddVariable<uint32_t>("listherdpos", 0);
    }

    // Fetches the variable anew on each call, so a test sees what a list changed in the object and
    // can set up states that Add would not produce.
    STDvector<uint32_t>& Ids() { return object->GetVariable<STDvector<uint32_t>>(LISTHERD); }
    STDvector<float>& Values() { return object->GetVariable<STDvector<float>>(LISTHERDVALUE); }
    uint32_t& Cursor() { return object->GetVariable<uint32_t>(LISTHERDPOS); }
    // Makes a new list over the same object each time. What one call leaves behind can reach the
    // next only through the object's variables.
    CandidateList<uint32_t> List() { return CandidateList<uint32_t>(*object, keys); }

    GameObjectPtr object{new GameObject(u"animal", u"test")};
    const CandidateListKeys keys{LISTHERD, LISTHERDVALUE, LISTHERDPOS};
};
} // namespace

TEST_F(CandidateListTest, AnEntryIsAddedOnceAndTheCursorDecidesWhenItIsRated)
{
    // One list is kept through all the additions here, so it must keep following the variables as
    // the vectors grow and the test moves the cursor.
    CandidateList<uint32_t> list = List();
    list.Add(7, false);
    // The id is already there, so even a good offer changes nothing: no second entry, and the
    // cursor stays at 1 instead of going back to index 0.
    list.Add(7, true);
    EXPECT_EQ(Ids(), (STDvector<uint32_t>{7}));
    EXPECT_EQ(Values(), (STDvector<float>{0.0f}));
    EXPECT_EQ(Cursor(), 1u) << "an entry without a good offer waits for the wrap";

    list.Add(8, true);
    EXPECT_EQ(Cursor(), 1u) << "a good offer is rated next";
    // A cursor beyond the entries is pulled back to the new one: 9 lands at index 2, so 5 becomes
    // 2.
    Cursor() = 5;
    list.Add(9, true);
    EXPECT_EQ(Cursor(), 2u);
    // Entry 10 lands at index 3. The cursor at 2 still has 9 to rate and will reach 10 afterwards,
    // so it must not skip ahead.
    list.Add(10, false);
    EXPECT_EQ(Cursor(), 2u) << "a cursor before the new entry stays";
}

TEST_F(CandidateListTest, RatedEntriesMoveInFrontOfEqualOrLowerValues)
{
    Ids() = {1, 2, 3, 4};
    Values() = {0.9f, 0.5f, 0.4f, 0.0f};
    Cursor() = 3;
    // Rates id 4 at index 3. The first value not above 0.5 is at index 1, so 4 moves there and 2
    // and 3 shift back one place, ids and values together. The cursor steps on to 4, the end of
    // the list.
    List().StoreAtCursor(0.5f);
    EXPECT_EQ(Ids(), (STDvector<uint32_t>{1, 4, 2, 3})) << "the newer of two equals first";
    EXPECT_EQ(Values(), (STDvector<float>{0.9f, 0.5f, 0.5f, 0.4f}));
    EXPECT_EQ(Cursor(), 4u);
    List().Wrap();
    EXPECT_EQ(Cursor(), 0u);
}

TEST_F(CandidateListTest, UnequalListsAreNeverReadPast)
{
    // Lists from a save or a peer: the ids are longer than the values.
    Ids() = {1, 2, 3, 4};
    Values() = {0.2f, 0.1f};
    Cursor() = 3;
    CandidateList<uint32_t> list = List();
    EXPECT_EQ(list.Size(), 2u);
    EXPECT_TRUE(list.CursorAtEnd()) << "a cursor past either length is the end";
    // With the cursor at the end there is nothing to rate. The value 1.0 must not be written
    // anywhere, which the unchanged 0.2 and 0.1 confirm further down.
    list.StoreAtCursor(1.0f);
    list.Remove(3);
    EXPECT_EQ(Ids().size(), 4u) << "an index past the values removes nothing";
    list.Wrap();
    EXPECT_EQ(Cursor(), 0u);

    // A new entry gets its own value: the missing ones are filled first.
    list.Add(5, true);
    // Four ids and two values: the values are first filled with zeros up to four, then 5 and its
    // own 0 are appended. Without the filling, the value of 5 would land at index 2 and belong to
    // id 3.
    EXPECT_EQ(Ids(), (STDvector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Values(), (STDvector<float>{0.2f, 0.1f, 0.0f, 0.0f, 0.0f}));

    // The other way round, and a missing value list.
    Ids() = {1};
    Values() = {0.3f, 0.2f, 0.1f};
    Cursor() = 1;
    EXPECT_TRUE(List().CursorAtEnd());
    // Without a value variable the list counts as empty and Add leaves the ids alone, so no id is
    // stored without a value.
    object->RemoveVariable<STDvector<float>>(LISTHERDVALUE);
    EXPECT_EQ(List().Size(), 0u);
    List().Add(2, true);
    EXPECT_EQ(Ids(), (STDvector<uint32_t>{1}));
}

TEST_F(CandidateListTest, PruningKeepsTheCursorOnTheSameEntryWhenAsked)
{
    const auto keepOdd = [](uint32_t id) { return id % 2 == 1; };
    Ids() = {2, 4, 5, 6, 7};
    Values() = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
    Cursor() = 2; // on 5
    // Two entries before the cursor, 2 and 4, are dropped, so the cursor goes from 2 to 0 and
    // stays on 5. Dropping 6, which lies behind it, does not move it.
    List().Prune(keepOdd, true);
    EXPECT_EQ(Ids(), (STDvector<uint32_t>{5, 7}));
    EXPECT_EQ(Values(), (STDvector<float>{0.3f, 0.1f}));
    EXPECT_EQ(Cursor(), 0u);

    Ids() = {2, 4, 5};
    Values() = {0.5f, 0.4f, 0.3f};
    Cursor() = 2;
    // Here the cursor keeps its number although one entry is left, so 2 now lies past the end
    // until a wrap.
    List().Prune(keepOdd, false);
    EXPECT_EQ(Ids(), (STDvector<uint32_t>{5}));
    EXPECT_EQ(Cursor(), 2u) << "the cell lists leave the cursor where it was";
}

// A list finds the variables of the object it is made on, whatever the shape
// of the objects before it and whichever lists were made in between.
TEST_F(CandidateListTest, EachListBindsItsOwnObjectsVariables)
{
    GameObjectPtr other{new GameObject(u"animal", u"test")};
    // The extra variable comes before the list's own and gives the two objects different shapes. A
    // variable position remembered from one object would be wrong for the other.
    other->AddVariable<float>("beforethelist", 1.0f);
    other->AddVariable<STDvector<uint32_t>>("listherd", {});
    other->AddVariable<STDvector<float>>("listherdvalue", {});
    ASSERT_NE(&object->GetShape(), &other->GetShape());
    // More lists than the handles' table has slots, so that some share one.
    constexpr int kLists = 80;
    std::vector<CandidateListKeys> lists;
    for (int i = 0; i < kLists; ++i)
    {
        const std::string name = "listmany" + std::to_string(i);
        object->AddVariable<STDvector<uint32_t>>(name, {});
        object->AddVariable<STDvector<float>>(name + "value", {});
        // The cursor key is made, but no such variable is added to the object. Adding to these
        // lists must therefore work without a cursor.
        lists.push_back({HashKeyCache::LookupOrAdd(name), HashKeyCache::LookupOrAdd(name + "value"),
                         HashKeyCache::LookupOrAdd(name + "pos")});
    }
    // The second round comes back to lists bound earlier, after many others were bound in between.
    // A stale binding would put an id into the wrong list; list 3, for instance, must end up with
    // exactly 30 and 31.
    for (int round = 0; round < 2; ++round)
    {
        for (int i = 0; i < kLists; ++i)
        {
            CandidateList<uint32_t>(*object, lists[static_cast<size_t>(i)])
                .Add(static_cast<uint32_t>(i * 10 + round), false);
        }
        List().Add(static_cast<uint32_t>(round), false);
        CandidateList<uint32_t> otherList(*other, keys);
        otherList.Add(static_cast<uint32_t>(100 + round), true);
        EXPECT_EQ(otherList.Cursor(), 0u) << "the other object has no cursor";
    }
    for (int i = 0; i < kLists; ++i)
    {
        const CandidateList<uint32_t> list(*object, lists[static_cast<size_t>(i)]);
        ASSERT_EQ(list.Size(), 2u) << i;
        EXPECT_EQ(list.At(0), static_cast<uint32_t>(i * 10));
        EXPECT_EQ(list.At(1), static_cast<uint32_t>(i * 10 + 1));
    }
    EXPECT_EQ(Ids(), (STDvector<uint32_t>{0, 1}));
    EXPECT_EQ(Cursor(), 2u);
    EXPECT_EQ(other->GetVariable<STDvector<uint32_t>>(LISTHERD), (STDvector<uint32_t>{100, 101}));
}

// A list is bound only when it has entries; a bound one reads its values and cursor as a list
// made directly does.
TEST_F(CandidateListTest, AListWithEntriesIsBoundWhole)
{
    EXPECT_FALSE(CandidateList<uint32_t>::WithEntries(*object, keys)) << "empty";
    const CandidateListKeys missing{LISTDOOR, LISTDOORVALUE, LISTDOORPOS};
    EXPECT_FALSE(CandidateList<uint32_t>::WithEntries(*object, missing)) << "missing";

    Ids() = {3, 4};
    // One value for two ids makes the size 1, so the cursor at 1 is already at the end. The list
    // is bound all the same, because WithEntries asks for entries and not for something to rate.
    Values() = {0.5f};
    Cursor() = 1;
    std::optional<CandidateList<uint32_t>> list =
        CandidateList<uint32_t>::WithEntries(*object, keys);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Size(), 1u);
    EXPECT_EQ(list->Cursor(), 1u);
    EXPECT_TRUE(list->CursorAtEnd());
    // Writes through to the object's own vector, which is then read directly.
    list->SetValueAt(0, 0.25f);
    EXPECT_EQ(Values(), (STDvector<float>{0.25f}));
}

// A list is bound for rating only while an entry with a value lies at its cursor; the
// cursor counts against the shorter of the entry and value lists.
TEST_F(CandidateListTest, AListIsBoundForRatingOnlyWithAnEntryAtItsCursor)
{
    // The cursor must be below the smaller of the two lengths. With two ids and one value that
    // length is 1, so cursor 1 gives no list, though an id does lie at index 1.
    const struct
    {
        STDvector<uint32_t> ids;
        STDvector<float> values;
        uint32_t cursor;
        bool unrated;
    } cases[] = {{{}, {}, 0, false},
                 {{3, 4}, {0.5f, 0.5f}, 1, true},
                 {{3, 4}, {0.5f, 0.5f}, 2, false},
                 {{3, 4}, {0.5f, 0.5f}, 9, false},
                 {{3, 4}, {0.5f}, 1, false},
                 {{3, 4}, {}, 0, false},
                 {{3}, {0.5f, 0.5f}, 1, false}};
    for (const auto& entry : cases)
    {
        Ids() = entry.ids;
        Values() = entry.values;
        Cursor() = entry.cursor;
        const std::optional<CandidateList<uint32_t>> list =
            CandidateList<uint32_t>::WithUnrated(*object, keys);
        ASSERT_EQ(list.has_value(), entry.unrated)
            << entry.ids.size() << " " << entry.values.size() << " " << entry.cursor;
        if (list)
        {
            EXPECT_EQ(list->Cursor(), entry.cursor);
            // The one case that yields a list has two ids and two values, hence the fixed 2.
            EXPECT_EQ(list->Size(), 2u);
        }
    }
    const CandidateListKeys missing{LISTDOOR, LISTDOORVALUE, LISTDOORPOS};
    EXPECT_FALSE(CandidateList<uint32_t>::WithUnrated(*object, missing)) << "missing";

    // Without a cursor the first entry is the next to rate; without values none is.
    GameObjectPtr bare(new GameObject(u"animal", u"test"));
    bare->AddVariable<STDvector<uint32_t>>("listherd", {5});
    EXPECT_FALSE(CandidateList<uint32_t>::WithUnrated(*bare, keys)) << "no values";
    bare->AddVariable<STDvector<float>>("listherdvalue", {0.0f});
    std::optional<CandidateList<uint32_t>> list = CandidateList<uint32_t>::WithUnrated(*bare, keys);
    ASSERT_TRUE(list) << "no cursor";
    list->StoreAtCursor(0.75f);
    EXPECT_EQ(bare->GetVariable<STDvector<float>>(LISTHERDVALUE), (STDvector<float>{0.75f}));
}

TEST_F(CandidateListTest, RangeTestsAreSquareAndSixtyFourBit)
{
    // The limit is passed squared, 100 * 100, and is inclusive. Each axis is tested on its own:
    // (100, -100) is in range although its straight-line distance is about 141. The last case
    // differs by 2^32 - 1 on both axes, too much for a 32-bit subtraction.
    const struct
    {
        cPosition from, to;
        bool inRange;
    } cases[] = {{{0, 0, 1}, {100, 0, 1}, true},
                 {{0, 0, 1}, {101, 0, 1}, false},
                 {{0, 0, 1}, {100, -100, 1}, true},
                 {{0, 0, 1}, {0, -101, 1}, false},
                 // 65536 squared is 0 in 32 bits.
                 {{0, 0, 1}, {65536, 0, 1}, false},
                 {{INT32_MIN, INT32_MIN, 1}, {INT32_MAX, INT32_MAX, 1}, false}};
    for (const auto& entry : cases)
    {
        EXPECT_EQ(IsInSquareRange(entry.from, entry.to, 100.0f * 100.0f), entry.inRange)
            << entry.to.x << "," << entry.to.y;
    }

    GameObjectPtr near(new GameObject(u"a", u"test"));
    GameObjectPtr far(new GameObject(u"b", u"test"));
    near->AddVariable<cPosition>("position", cPosition{0, 0, 1});
    far->AddVariable<cPosition>("position", cPosition{65536, 0, 1});
    // 65536 squared is 2^32. Cut to 32 bits it would be 0, and the far object would count as
    // standing on the same spot instead of scaling to 0.
    EXPECT_EQ(ScaleBySquaredDistance(SquaredPositionDistance(*near, *far), 100.0f), 0.0f);
    far->GetVariable<cPosition>(POSITION) = cPosition{INT32_MAX, INT32_MIN, 1};
    // Each axis adds about 4.61e18, together about 9.22e18, just below 2^63.
    EXPECT_GT(SquaredPositionDistance(*near, *far), 9.0e18);
}

TEST_F(CandidateListTest, PathLengthLowersTheValueToAToken)
{
    // 1500 halves the value. From 3000 on a small 0.01 is left rather than 0, so a distant
    // candidate still ranks above one with no value.
    EXPECT_FLOAT_EQ(ScaleByPathLength(0.8f, 1500.0f), 0.4f);
    EXPECT_FLOAT_EQ(ScaleByPathLength(0.8f, 3000.0f), 0.01f);
    EXPECT_FLOAT_EQ(ScaleByPathLength(0.8f, 9000.0f), 0.01f);
}

TEST_F(CandidateListTest, TheListOperationsOfTheControllersShareTheRules)
{
    Ids() = {1, 2};
    Values() = {0.5f};
    // Index 1 has an id but no value, so nothing is removed. Index 0 has both and goes.
    RemoveInteractorListEntry(object, keys, 1);
    EXPECT_EQ(Ids().size(), 2u);
    RemoveInteractorListEntry(object, keys, 0);
    EXPECT_EQ(Ids(), (STDvector<uint32_t>{2}));
    Cursor() = 7;
    WrapInteractorListCursor(object, keys);
    EXPECT_EQ(Cursor(), 0u);

    const CandidateListKeys cells{HashKeyCache::LookupOrAdd("listmud"),
                                  HashKeyCache::LookupOrAdd("listmudvalue"),
                                  HashKeyCache::LookupOrAdd("listmudpos")};
    object->AddVariable<STDvector<GameInt>>("listmud", {GameInt(4), GameInt(9)});
    object->AddVariable<STDvector<float>>("listmudvalue", {0.5f, 0.2f});
    object->AddVariable<uint32_t>("listmudpos", 2);
    // Cell 9 is already listed, so the size stays 2.
    AddCellToList(object, nullptr, cells, 9, 1.0f);
    EXPECT_EQ(object->GetVariable<STDvector<GameInt>>(cells.list).size(), 2u);
    // The last argument is an index, not a cell number: 5 is past the end and does nothing, while
    // 0 removes cell 4. The cursor at 2 is then past the one remaining cell and wraps to 0.
    RemoveCellFromList(object, cells, 5);
    RemoveCellFromList(object, cells, 0);
    EXPECT_EQ(object->GetVariable<STDvector<GameInt>>(cells.list).size(), 1u);
    WrapCellListPos(object, cells);
    EXPECT_EQ(object->GetVariable<uint32_t>(cells.cursor), 0u);
}
