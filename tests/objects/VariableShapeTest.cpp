// Objects built alike share one layout of their variables; adding, removing
// and copying move an object between layouts without losing a value, a
// handle follows an object of another layout, and layouts no object uses
// any more are released.
#include "objects/variables/VariableShape.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/HotVariables.h"
#include "objects/variables/VariableBlock.h"
#include "objects/variables/VariableChunks.h"
#include "objects/variables/VariableGroup.h"
#include "objects/variables/VariableHandle.h"
#include "objects/variables/VariableHotPlaces.h"
#include "objects/variables/VariableTypeOps.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <utility>
#include <vector>

namespace {
HashKey Key(const std::string& name)
{
    return HashKeyCache::LookupOrAdd(name);
}

// A string long enough to live on the heap.
String Text(int i)
{
    return String(("text number " + std::to_string(i) + " long enough to allocate").c_str());
}

// Variables of types with and without heap parts, so that moving a block
// shows in strings and lists as well as in scalars.
void AddMixed(GameObject& object, const std::string& prefix, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const std::string n = std::to_string(i);
        object.AddVariable<float>(prefix + "f" + n, static_cast<float>(i));
        object.AddVariable<String>(prefix + "s" + n, Text(i));
        object.AddVariable<STDvector<int32_t>>(prefix + "v" + n, {i, i + 1, i + 2});
        object.AddVariable<double>(prefix + "d" + n, i * 0.5);
    }
}

void ExpectMixed(const GameObject& object, const std::string& prefix, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const std::string n = std::to_string(i);
        const auto* f = object.FindVariableQuiet<float>(Key(prefix + "f" + n));
        const auto* s = object.FindVariableQuiet<String>(Key(prefix + "s" + n));
        const auto* v = object.FindVariableQuiet<STDvector<int32_t>>(Key(prefix + "v" + n));
        const auto* d = object.FindVariableQuiet<double>(Key(prefix + "d" + n));
        ASSERT_TRUE(f && s && v && d) << prefix << n;
        EXPECT_EQ(*f, static_cast<float>(i));
        EXPECT_EQ(*s, Text(i));
        EXPECT_EQ(*v, (STDvector<int32_t>{i, i + 1, i + 2}));
        EXPECT_EQ(*d, i * 0.5);
    }
}

GameObjectPtr Bare()
{
    return NewGameObject(u"nothing", u"nowhere");
}
} // namespace

TEST(VariableShape, ObjectsBuiltAlikeShareAShapeAndKeepEveryValueAsTheBlockGrows)
{
    GameObjectPtr a = Bare();
    GameObjectPtr b = Bare();
    AddMixed(*a, "grow", 60);
    AddMixed(*b, "grow", 60);
    EXPECT_EQ(&a->GetShape(), &b->GetShape());
    ExpectMixed(*a, "grow", 60);
    ExpectMixed(*b, "grow", 60);

    // The same variables in another order make another layout.
    GameObjectPtr reversed = Bare();
    reversed->AddVariable<float>("order2", 2.0f);
    reversed->AddVariable<float>("order1", 1.0f);
    GameObjectPtr ordered = Bare();
    ordered->AddVariable<float>("order1", 1.0f);
    ordered->AddVariable<float>("order2", 2.0f);
    EXPECT_NE(&reversed->GetShape(), &ordered->GetShape());
    EXPECT_EQ(reversed->GetVariable<float>(Key("order1")), 1.0f);
    EXPECT_EQ(ordered->GetVariable<float>(Key("order2")), 2.0f);

    // A name may stand once per type; the second add of a type keeps the first value.
    EXPECT_TRUE(ordered->AddVariable<int32_t>("order1", 7));
    EXPECT_FALSE(ordered->AddVariable<float>("order1", 9.0f));
    EXPECT_EQ(ordered->GetVariable<float>(Key("order1")), 1.0f);
    EXPECT_EQ(ordered->GetVariable<int32_t>(Key("order1")), 7);
}

// Callers keep a reference to a list while they add the variables it names.
TEST(VariableShape, AddressesOfVariablesSurviveAddsAndRemovalsOfOthers)
{
    GameObjectPtr object = Bare();
    bool added = false;
    auto& list = object->AddVariableRef<STDvector<NeedCode>>("keptlist", added);
    ASSERT_TRUE(added);
    object->AddVariable<float>("keptscalar", 1.0f);
    float& kept = object->GetVariable<float>(Key("keptscalar"));
    for (int i = 0; i < 300; ++i)
    {
        list.push_back(static_cast<NeedCode>(i));
        AddMixed(*object, "kept" + std::to_string(i) + "_", 1);
    }
    object->RemoveVariable<String>("kept0_s0");
    object->RemoveVariable<float>("kept1_f0");
    kept += 1.0f;
    EXPECT_EQ(&list, &object->GetVariable<STDvector<NeedCode>>(Key("keptlist")));
    EXPECT_EQ(list.size(), 300u);
    EXPECT_EQ(&kept, &object->GetVariable<float>(Key("keptscalar")));
    EXPECT_EQ(object->GetVariable<float>(Key("keptscalar")), 2.0f);
    ExpectMixed(*object, "kept299_", 1);

    // A removed variable's place goes to the next of its type, and an object
    // that removes and adds a variable again and again keeps to two shapes.
    const VariableShape* before = &object->GetShape();
    object->AddVariable<String>("refill", "again");
    object->RemoveVariable<String>("refill");
    object->AddVariable<String>("refill", "again");
    const VariableShape* refilled = &object->GetShape();
    object->RemoveVariable<String>("refill");
    object->AddVariable<String>("refill", "again");
    EXPECT_NE(before, refilled);
    EXPECT_EQ(refilled, &object->GetShape());
    EXPECT_EQ(object->GetVariable<String>(Key("refill")), "again");
}

TEST(VariableShape, RemovingAVariableKeepsTheOthersAndTheirOrder)
{
    struct Case
    {
        const char* name;
        const char* removed; // the variable of type float taken out
    };
    for (const Case& c : {Case{"first", "rmf0"}, Case{"middle", "rmf5"}, Case{"last", "rmf9"}})
    {
        SCOPED_TRACE(c.name);
        GameObjectPtr object = Bare();
        std::vector<HashKey> walked;
        for (int i = 0; i < 10; ++i)
        {
            const std::string name = "rmf" + std::to_string(i);
            object->AddVariable<float>(name, static_cast<float>(i));
            object->AddVariable<String>("rms" + std::to_string(i),
                                        "a string that lives on the heap");
            if (name != c.removed)
            {
                walked.push_back(Key(name));
            }
        }
        object->GetVariable<float>(Key("rmf3")) = 33.0f;
        object->SetChanged<float>(Key("rmf3"));

        EXPECT_TRUE(object->RemoveVariable<float>(c.removed));
        EXPECT_FALSE(object->RemoveVariable<float>(c.removed));
        EXPECT_FALSE(object->HasVariable<float>(Key(c.removed)));
        const auto keysOf = [&object] {
            std::vector<HashKey> keys;
            for (const auto& [key, entry] : object->Table<float>())
            {
                keys.push_back(key);
            }
            return keys;
        };
        EXPECT_EQ(keysOf(), walked);
        for (int i = 0; i < 10; ++i)
        {
            const std::string name = "rmf" + std::to_string(i);
            if (name != c.removed)
            {
                EXPECT_EQ(object->GetVariable<float>(Key(name)), i == 3 ? 33.0f : float(i));
            }
            EXPECT_EQ(object->GetVariable<String>(Key("rms" + std::to_string(i))),
                      "a string that lives on the heap");
        }
        EXPECT_EQ(object->IsChanged<float>(Key("rmf3")), std::string(c.removed) != "rmf3");

        // Added again, it comes back zero, after the others.
        EXPECT_TRUE(object->AddVariable<float>(c.removed, 0.0f));
        EXPECT_EQ(object->GetVariable<float>(Key(c.removed)), 0.0f);
        walked.push_back(Key(c.removed));
        EXPECT_EQ(keysOf(), walked);
    }
}

TEST(VariableShape, CopyTakesTheShapeOrMergesIntoTheVariablesAnObjectHas)
{
    GameObjectPtr source = Bare();
    AddMixed(*source, "copy", 8);
    source->SetChanged<float>(Key("copyf1"));

    GameObjectPtr copy = new GameObject(*source);
    EXPECT_EQ(&copy->GetShape(), &source->GetShape());
    ExpectMixed(*copy, "copy", 8);
    EXPECT_FALSE(copy->IsChanged<float>(Key("copyf1")));
    EXPECT_TRUE(source->IsChanged<float>(Key("copyf1")));
    // The copy's values are its own.
    copy->GetVariable<String>(Key("copys2")) = "changed in the copy";
    EXPECT_EQ(source->GetVariable<String>(Key("copys2")), Text(2));

    GameObjectPtr holder = Bare();
    holder->AddVariable<float>("copyf0", 100.0f); // kept: the copy adds only what is missing
    holder->AddVariable<int32_t>("ownonly", 5);
    holder->CopyVariables(*source);
    EXPECT_EQ(holder->GetVariable<float>(Key("copyf0")), 100.0f);
    EXPECT_EQ(holder->GetVariable<int32_t>(Key("ownonly")), 5);
    EXPECT_EQ(holder->GetVariable<float>(Key("copyf7")), 7.0f);
    EXPECT_EQ(holder->GetVariable<String>(Key("copys7")), Text(7));
    EXPECT_NE(&holder->GetShape(), &source->GetShape());
}

TEST(VariableShape, MissingVariablesAreMissingByKeyAndByType)
{
    GameObjectPtr object = Bare();
    object->AddVariable<float>("present", 4.0f);
    const HashKey never = Key("nevertheresvariable");
    EXPECT_EQ(object->FindVariableQuiet<float>(never), nullptr);
    EXPECT_FALSE(object->HasVariable<float>(never));
    EXPECT_EQ(object->GetVariable<float>(never), 0.0f);
    // The key of another type's variable is missing for this type.
    EXPECT_EQ(object->FindVariableQuiet<int32_t>(Key("present")), nullptr);
    EXPECT_FALSE(object->IsChanged<int32_t>(Key("present")));
    EXPECT_FALSE(object->Table<int32_t>().contains(Key("present")));
    EXPECT_TRUE(object->Table<float>().find(never) == object->Table<float>().end());
    // An object without variables answers as well.
    GameObjectPtr empty = Bare();
    EXPECT_EQ(empty->FindVariableQuiet<String>(never), nullptr);
    EXPECT_TRUE(empty->Table<String>().empty());
}

TEST(VariableShape, HandleFollowsObjectsOfAnotherShape)
{
    GameObjectPtr early = Bare();
    early->AddVariable<float>("handled", 1.0f);
    GameObjectPtr late = Bare();
    AddMixed(*late, "before", 3);
    late->AddVariable<float>("handled", 2.0f);
    GameObjectPtr without = Bare();
    without->AddVariable<int32_t>("handled", 3); // the name, of another type
    ASSERT_NE(&early->GetShape(), &late->GetShape());

    VariableHandle<float> handle(Key("handled"));
    for (int round = 0; round < 2; ++round)
    {
        ASSERT_NE(early->FindVariableQuiet(handle), nullptr);
        EXPECT_EQ(*early->FindVariableQuiet(handle), 1.0f);
        ASSERT_NE(late->FindVariableQuiet(handle), nullptr);
        EXPECT_EQ(*late->FindVariableQuiet(handle), 2.0f);
        EXPECT_EQ(without->FindVariableQuiet(handle), nullptr);
    }
    // A write through the handle lands in the object it was used on.
    *late->FindVariableQuiet(handle) = 5.0f;
    EXPECT_EQ(late->GetVariable<float>(Key("handled")), 5.0f);
    EXPECT_EQ(early->GetVariable<float>(Key("handled")), 1.0f);
    // After the object moves to another shape the handle finds the variable anew.
    early->RemoveVariable<float>("handled");
    EXPECT_EQ(early->FindVariableQuiet(handle), nullptr);
}

// A keyword's handle is made before its key is set, as a function's constant-initialized
// static is: it reads the key when it resolves.
TEST(VariableShape, KeywordHandleTakesTheKeySetAfterIt)
{
    static constinit HashKey keyword = 0;
    static constinit VariableHandle<float> handle = VariableHandle<float>::OfKeyword(keyword);
    keyword = Key("keywordhandled");
    EXPECT_EQ(handle.Key(), keyword);

    GameObjectPtr with = Bare();
    AddMixed(*with, "keywordbefore", 2);
    with->AddVariable<float>("keywordhandled", 4.0f);
    GameObjectPtr without = Bare();
    without->AddVariable<int32_t>("keywordhandled", 1); // the name, of another type
    for (int round = 0; round < 2; ++round)
    {
        ASSERT_NE(with->FindVariableQuiet(handle), nullptr);
        EXPECT_EQ(*with->FindVariableQuiet(handle), 4.0f);
        EXPECT_EQ(without->FindVariableQuiet(handle), nullptr);
    }
    EXPECT_EQ(handle.Key(), keyword);
}

// The changed flags through a handle: each object's own flag, whatever its
// layout, and a missing variable reads as unchanged and is not added.
TEST(VariableShape, HandleMarksAndTakesTheChangedFlagOfEachObject)
{
    GameObjectPtr early = Bare();
    early->AddVariable<String>("flagged", Text(1));
    GameObjectPtr late = Bare();
    AddMixed(*late, "flagbefore", 2);
    late->AddVariable<String>("flagged", Text(2));
    GameObjectPtr without = Bare();
    without->AddVariable<float>("flagged", 1.0f); // the name, of another type
    ASSERT_NE(&early->GetShape(), &late->GetShape());

    VariableHandle<String> handle(Key("flagged"));
    late->SetChanged(handle);
    EXPECT_FALSE(early->IsChanged(handle));
    EXPECT_TRUE(late->IsChanged(handle));
    EXPECT_TRUE(late->IsChanged<String>(Key("flagged")));
    early->SetChanged<String>(Key("flagged"));
    EXPECT_TRUE(early->TakeChanged(handle));
    EXPECT_FALSE(early->TakeChanged(handle));
    EXPECT_TRUE(late->TakeChanged(handle));
    EXPECT_FALSE(late->IsChanged<String>(Key("flagged")));

    without->SetChanged(handle);
    EXPECT_FALSE(without->IsChanged(handle));
    EXPECT_FALSE(without->TakeChanged(handle));
    EXPECT_FALSE(without->HasVariable<String>(Key("flagged")));
    EXPECT_FALSE(without->IsChanged<float>(Key("flagged")));
}

TEST(VariableShape, GroupVisitsThePresentVariablesOfEachShapeInItsOrder)
{
    GameObjectPtr some = Bare();
    some->AddVariable<float>("groupc", 3.0f);
    some->AddVariable<float>("groupa", 1.0f);
    some->AddVariable<int32_t>("groupb", 2); // the name, of another type
    GameObjectPtr all = Bare();
    AddMixed(*all, "groupfill", 40); // the group's variables past the first chunk
    all->AddVariable<float>("groupb", 20.0f);
    all->AddVariable<float>("groupa", 10.0f);
    all->AddVariable<float>("groupc", 30.0f);
    GameObjectPtr none = Bare();

    VariableGroup<float> group{Key("groupa"), Key("groupb"), Key("groupc")};
    const auto visited = [&](GameObject& object) {
        std::vector<std::pair<HashKey, float>> seen;
        object.ForEachVariableOf(group, [&](HashKey key, float& value) {
            seen.emplace_back(key, value);
            value += 0.5f;
        });
        return seen;
    };
    using Seen = std::vector<std::pair<HashKey, float>>;
    EXPECT_EQ(visited(*some), (Seen{{Key("groupa"), 1.0f}, {Key("groupc"), 3.0f}}));
    EXPECT_EQ(visited(*all),
              (Seen{{Key("groupa"), 10.0f}, {Key("groupb"), 20.0f}, {Key("groupc"), 30.0f}}));
    EXPECT_TRUE(visited(*none).empty());
    // The writes landed in each object's own variables.
    EXPECT_EQ(visited(*some), (Seen{{Key("groupa"), 1.5f}, {Key("groupc"), 3.5f}}));
    EXPECT_EQ(all->GetVariable<float>(Key("groupb")), 20.5f);
    ExpectMixed(*all, "groupfill", 40);
    // After an object moves to another shape the group resolves it anew.
    some->RemoveVariable<float>("groupa");
    some->AddVariable<float>("groupb", 4.0f);
    EXPECT_EQ(visited(*some), (Seen{{Key("groupb"), 4.0f}, {Key("groupc"), 4.0f}}));
}

// The block's chunks are 1 KB, 1 KB, 2 KB, 4 KB ...: the bytes an object holds
// are those of the chunks its variables reach, and none once it is empty. The
// first chunk holds only the variables with a fixed place, and an object
// without one does not get it.
// A group of hot variables reads them from the first chunk; one that lies
// past it among them sends the walk to each value's own chunk, in order.
TEST(VariableShape, GroupOfHotVariablesWithOneBeyondTheFirstChunk)
{
    PlaceHotVariables();
    GameObjectPtr hot = Bare();
    hot->AddVariable<float>("blendtime", 2.0f);
    hot->AddVariable<float>("movetime", 1.0f);
    AddMixed(*hot, "grouphot", 10);
    GameObjectPtr mixed = Bare();
    mixed->AddVariable<float>("movetime", 4.0f);
    mixed->AddVariable<float>("groupcold", 5.0f);
    mixed->AddVariable<float>("blendtime", 6.0f);

    VariableGroup<float> group{Key("movetime"), Key("groupcold"), Key("blendtime")};
    EXPECT_TRUE(group.In(hot->GetShape()).inFirstChunk);
    EXPECT_FALSE(group.In(mixed->GetShape()).inFirstChunk);
    using Seen = std::vector<std::pair<HashKey, float>>;
    const auto visited = [&](GameObject& object) {
        Seen seen;
        object.ForEachVariableOf(group, [&](HashKey key, float& value) {
            seen.emplace_back(key, value);
            value *= 10.0f;
        });
        return seen;
    };
    EXPECT_EQ(visited(*hot), (Seen{{Key("movetime"), 1.0f}, {Key("blendtime"), 2.0f}}));
    EXPECT_EQ(visited(*mixed),
              (Seen{{Key("movetime"), 4.0f}, {Key("groupcold"), 5.0f}, {Key("blendtime"), 6.0f}}));
    EXPECT_EQ(hot->GetVariable<float>(Key("blendtime")), 20.0f);
    EXPECT_EQ(mixed->GetVariable<float>(Key("groupcold")), 50.0f);
    EXPECT_EQ(mixed->GetVariable<float>(Key("blendtime")), 60.0f);
    ExpectMixed(*hot, "grouphot", 10);
}

TEST(VariableShape, BlockHoldsTheChunksItsVariablesReach)
{
    GameObjectPtr object = Bare();
    EXPECT_EQ(object->GetVariableBytes(), 0u);
    object->AddVariable<float>("chunkfirst", 1.0f);
    EXPECT_EQ(object->GetVariableBytes(), VariableBlock::kFirstChunk);
    AddMixed(*object, "chunk", 40);
    // The chunks from the second up to the one holding the block's end: with
    // the first their sizes add up to a power of two, more than half of which
    // the block reaches.
    const size_t bytes = object->GetVariableBytes() + VariableBlock::kFirstChunk;
    const size_t used = object->GetShape().BlockSize();
    EXPECT_TRUE(std::has_single_bit(bytes)) << bytes;
    EXPECT_GE(bytes, used);
    EXPECT_LT(bytes / 2, used);
    object->AddVariable<float>("movetime", 2.0f);
    EXPECT_EQ(object->GetVariableBytes(), bytes);
    ExpectMixed(*object, "chunk", 40);
    EXPECT_EQ(object->GetVariable<float>(Key("chunkfirst")), 1.0f);
    EXPECT_EQ(object->GetVariable<float>(Key("movetime")), 2.0f);
}

TEST(VariableShape, PooledChunksGoBackWhenTheirObjectsEnd)
{
    const size_t before = VariableChunks::PooledBytesInUse();
    {
        std::vector<GameObjectPtr> objects;
        for (int i = 0; i < 3; ++i)
        {
            objects.push_back(Bare());
            objects.back()->AddVariable<float>("movetime", 2.0f);
            // Past the pooled chunks, into one from the heap.
            AddMixed(*objects.back(), "pooled", 200);
        }
        ASSERT_GT(objects[0]->GetVariableBytes(), size_t{16} << 10);
        // The first five chunks (1, 1, 2, 4 and 8 KB) of each object are pooled.
        EXPECT_EQ(VariableChunks::PooledBytesInUse() - before, 3 * (size_t{16} << 10));
        GameObjectPtr copy = NewGameObject(u"nothing", u"nowhere");
        copy->CopyVariables(*objects[1]);
        objects.clear();
        ExpectMixed(*copy, "pooled", 200);
    }
    EXPECT_EQ(VariableChunks::PooledBytesInUse(), before);
}

// The variables the AI step reads on every object and step lie at fixed
// places in the first chunk, whatever the order in which an object got them;
// every other variable lies after it.
TEST(VariableShape, HotVariablesLieAtTheirPlacesInTheFirstChunk)
{
    GameObjectPtr early = Bare();
    early->AddVariable<NiPoint3>("translation", NiPoint3(1.0f, 2.0f, 3.0f));
    early->AddVariable<AnimCode>("animation", AnimCode(4));
    AddMixed(*early, "hotafter", 20);
    GameObjectPtr late = Bare();
    AddMixed(*late, "hotbefore", 20);
    late->AddVariable<AnimCode>("animation", AnimCode(5));
    late->AddVariable<NiPoint3>("translation", NiPoint3(4.0f, 5.0f, 6.0f));

    const size_t point = kTableIndex<NiPoint3>;
    const size_t anim = kTableIndex<AnimCode>;
    const uint32_t translation = early->GetShape().Find(point, Key("translation"));
    const uint32_t animation = early->GetShape().Find(anim, Key("animation"));
    EXPECT_LT(translation, VariableBlock::kFirstChunk);
    EXPECT_LT(animation, VariableBlock::kFirstChunk);
    EXPECT_EQ(late->GetShape().Find(point, Key("translation")), translation);
    EXPECT_EQ(late->GetShape().Find(anim, Key("animation")), animation);
    for (const GameObject* object : {early.Get(), late.Get()})
    {
        for (const auto& slot : object->GetShape().Slots())
        {
            if (slot.key != Key("translation") && slot.key != Key("animation"))
            {
                EXPECT_GE(slot.offset, VariableBlock::kFirstChunk);
            }
        }
    }
    ExpectMixed(*early, "hotafter", 20);
    ExpectMixed(*late, "hotbefore", 20);
    EXPECT_EQ(early->GetVariable<NiPoint3>(Key("translation")), NiPoint3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(late->GetVariable<NiPoint3>(Key("translation")), NiPoint3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(late->GetVariable<AnimCode>(Key("animation")), AnimCode(5));
}

// A removed hot variable's place stays its own: the next variable of its type
// goes elsewhere, and the hot one comes back to it. Copies keep the places.
TEST(VariableShape, HotVariableKeepsItsPlaceThroughRemovalsAndCopies)
{
    GameObjectPtr object = Bare();
    AddMixed(*object, "hotmove", 5);
    object->AddVariable<float>("movetime", 2.0f);
    object->AddVariable<float>("blendtime", 3.0f);
    const auto offsetOf = [&object](const char* name) {
        return object->GetShape().Find(kTableIndex<float>, Key(name));
    };
    const uint32_t place = offsetOf("movetime");

    ASSERT_TRUE(object->RemoveVariable<float>("movetime"));
    object->AddVariable<float>("hotnext", 4.0f);
    EXPECT_GE(offsetOf("hotnext"), VariableBlock::kFirstChunk);
    object->AddVariable<float>("movetime", 6.0f);
    EXPECT_EQ(offsetOf("movetime"), place);

    // A removed ordinary variable's place goes to the next ordinary one.
    const uint32_t left = offsetOf("hotmovef1");
    ASSERT_TRUE(object->RemoveVariable<float>("hotmovef1"));
    object->AddVariable<float>("hotrefill", 7.0f);
    EXPECT_EQ(offsetOf("hotrefill"), left);

    GameObjectPtr copy = new GameObject(*object);
    EXPECT_EQ(&copy->GetShape(), &object->GetShape());
    for (GameObject* holder : {object.Get(), copy.Get()})
    {
        EXPECT_EQ(holder->GetVariable<float>(Key("movetime")), 6.0f);
        EXPECT_EQ(holder->GetVariable<float>(Key("blendtime")), 3.0f);
        EXPECT_EQ(holder->GetVariable<float>(Key("hotnext")), 4.0f);
        EXPECT_EQ(holder->GetVariable<float>(Key("hotrefill")), 7.0f);
        EXPECT_EQ(holder->GetVariable<String>(Key("hotmoves1")), Text(1));
        EXPECT_FALSE(holder->HasVariable<float>(Key("hotmovef1")));
    }
    // The walk over the floats keeps the order of adding.
    std::vector<std::string> walked;
    for (const auto& [key, entry] : copy->Table<float>())
    {
        walked.push_back(HashKeyCache::GetName(key).c_str());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"hotmovef0", "hotmovef2", "hotmovef3", "hotmovef4",
                                                "blendtime", "hotnext", "movetime", "hotrefill"}));
}

// Fixed places are given until the first chunk is full and never reach past
// it; a variable declared when it is full lies after it like any other.
TEST(VariableShape, FixedPlacesStayWithinTheFirstChunk)
{
    PlaceHotVariables();
    const size_t type = kTableIndex<NiRotMatrix>;
    const auto name = [](int i) { return "fixedmatrix" + std::to_string(i); };
    const auto matrix = [](int i) { return NiRotMatrix(float(i), 0, 0, 0, 1, 0, 0, 0, 1); };
    int placed = 0;
    while (placed < 100 && VariableHotPlaces::Declare(type, Key(name(placed))))
    {
        ++placed;
    }
    ASSERT_LT(placed, 100);
    const HashKey refused = Key(name(placed));
    EXPECT_EQ(VariableHotPlaces::Find(type, refused), VariableHotPlaces::kMissing);

    GameObjectPtr object = Bare();
    for (int i = 0; i <= placed; ++i)
    {
        object->AddVariable<NiRotMatrix>(name(i), matrix(i));
    }
    for (const auto& slot : object->GetShape().Slots())
    {
        if (slot.key == refused)
        {
            EXPECT_GE(slot.offset, VariableBlock::kFirstChunk);
        }
        else
        {
            EXPECT_LE(slot.offset + sizeof(StoredVariable<NiRotMatrix>),
                      VariableBlock::kFirstChunk);
        }
    }
    for (int i = 0; i <= placed; ++i)
    {
        EXPECT_TRUE(object->GetVariable<NiRotMatrix>(Key(name(i))) == matrix(i)) << i;
    }
}

// The members of a run, of any types, lie side by side in the order an object gets them,
// each aligned for its type, whatever it gets between them, and so they do on an object of
// another shape; no other variable takes a run's place, and a removed member's place goes
// to the next member of its type.
TEST(VariableShape, RunMembersLieSideBySide)
{
    constexpr uint32_t kRun = 7;
    struct Member
    {
        size_t type;
        std::string name;
    };
    std::vector<Member> members;
    for (int i = 0; i < 4; ++i)
    {
        const std::string n = std::to_string(i);
        members.push_back({kTableIndex<float>, "runf" + n});
        members.push_back({kTableIndex<String>, "runs" + n});
        members.push_back({kTableIndex<STDvector<int32_t>>, "runv" + n});
    }
    for (const Member& member : members)
    {
        VariableHotPlaces::DeclareRun(member.type, Key(member.name), kRun);
    }
    VariableHotPlaces::DeclareRun(members[0].type, Key(members[0].name), 8); // the first stays
    EXPECT_EQ(VariableHotPlaces::RunOf(members[0].type, Key(members[0].name)), kRun);
    EXPECT_EQ(VariableHotPlaces::RunOf(kTableIndex<float>, Key("runoutsider")), 0u);

    const auto add = [](GameObject& object, const Member& member, int value) {
        if (member.type == kTableIndex<float>)
        {
            object.AddVariable<float>(member.name, static_cast<float>(value));
        }
        else if (member.type == kTableIndex<String>)
        {
            object.AddVariable<String>(member.name, Text(value));
        }
        else
        {
            object.AddVariable<STDvector<int32_t>>(member.name, {value});
        }
    };
    const auto offsetOf = [](const GameObject& object, const Member& member) {
        return object.GetShape().Find(member.type, Key(member.name));
    };
    // The members in the order given lie one after the other; the range they take.
    const auto expectSideBySide = [&](const GameObject& object, const std::vector<Member>& order) {
        uint32_t end = offsetOf(object, order[0]);
        const uint32_t first = end;
        for (const Member& member : order)
        {
            const VariableTypeOps& ops = VariableTypeOpsOf(member.type);
            const auto place = static_cast<uint32_t>((end + ops.align - 1) / ops.align * ops.align);
            EXPECT_EQ(offsetOf(object, member), place) << member.name;
            end = place + static_cast<uint32_t>(ops.size);
        }
        for (const auto& slot : object.GetShape().Slots())
        {
            const bool member = HashKeyCache::GetName(slot.key).starts_with("run") &&
                                !HashKeyCache::GetName(slot.key).starts_with("runbetween") &&
                                !HashKeyCache::GetName(slot.key).starts_with("runoutsider");
            EXPECT_EQ(slot.offset >= first && slot.offset < end, member)
                << HashKeyCache::GetName(slot.key).c_str();
        }
    };

    GameObjectPtr object = Bare();
    for (size_t i = 0; i < members.size(); ++i)
    {
        add(*object, members[i], static_cast<int>(i));
        AddMixed(*object, "runbetween" + std::to_string(i), 1);
    }
    expectSideBySide(*object, members);
    // Another shape, the members in another order.
    GameObjectPtr other = Bare();
    AddMixed(*other, "runbetween", 3);
    std::vector<Member> reversed(members.rbegin(), members.rend());
    for (const Member& member : reversed)
    {
        add(*other, member, 0);
    }
    expectSideBySide(*other, reversed);

    const uint32_t left = offsetOf(*object, members[3]);
    ASSERT_TRUE(object->RemoveVariable<float>(members[3].name));
    object->AddVariable<float>("runoutsider", 30.0f);
    EXPECT_NE(offsetOf(*object, {kTableIndex<float>, "runoutsider"}), left);
    add(*object, members[3], 3);
    EXPECT_EQ(offsetOf(*object, members[3]), left);

    GameObjectPtr copy = new GameObject(*object);
    EXPECT_EQ(&copy->GetShape(), &object->GetShape());
    for (int i = 0; i < 4; ++i)
    {
        const std::string n = std::to_string(i);
        EXPECT_EQ(copy->GetVariable<float>(Key("runf" + n)), float(3 * i));
        EXPECT_EQ(copy->GetVariable<String>(Key("runs" + n)), Text(3 * i + 1));
        EXPECT_EQ(copy->GetVariable<STDvector<int32_t>>(Key("runv" + n)),
                  STDvector<int32_t>{3 * i + 2});
    }
    for (size_t i = 0; i < members.size(); ++i)
    {
        ExpectMixed(*copy, "runbetween" + std::to_string(i), 1);
    }
    EXPECT_EQ(copy->GetVariable<float>(Key("runoutsider")), 30.0f);
}

// The room a run's first member brings holds the members declared by then: one declared
// later goes to a room of its own, after the object's variables, beside the others
// declared with it; an object that gets its first member only then has room for all.
TEST(VariableShape, RunMembersDeclaredLaterGetARoomOfTheirOwn)
{
    constexpr uint32_t kRun = 9;
    using List = STDvector<int32_t>;
    const size_t type = kTableIndex<List>;
    const auto size = static_cast<uint32_t>(VariableTypeOpsOf(type).size);
    const auto member = [](int i) { return "latemember" + std::to_string(i); };
    for (int i = 0; i < 2; ++i)
    {
        VariableHotPlaces::DeclareRun(type, Key(member(i)), kRun);
    }
    GameObjectPtr early = Bare();
    early->AddVariable<List>(member(0), {0});
    AddMixed(*early, "latebetween", 2);
    early->AddVariable<List>(member(1), {1});
    for (int i = 2; i < 4; ++i)
    {
        VariableHotPlaces::DeclareRun(type, Key(member(i)), kRun);
    }
    const size_t endBefore = early->GetShape().BlockSize();
    early->AddVariable<List>(member(2), {2});
    early->AddVariable<List>(member(3), {3});

    GameObjectPtr late = Bare();
    AddMixed(*late, "latebetween", 2);
    for (int i = 3; i >= 0; --i)
    {
        late->AddVariable<List>(member(i), {i});
    }

    const auto offsetOf = [&](const GameObjectPtr& object, int i) {
        return object->GetShape().Find(type, Key(member(i)));
    };
    EXPECT_EQ(offsetOf(early, 1), offsetOf(early, 0) + size);
    EXPECT_GE(offsetOf(early, 2), endBefore);
    EXPECT_EQ(offsetOf(early, 3), offsetOf(early, 2) + size);
    for (int i = 2; i >= 0; --i)
    {
        EXPECT_EQ(offsetOf(late, i), offsetOf(late, i + 1) + size) << i;
    }
    for (const GameObjectPtr& object : {early, late})
    {
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(object->GetVariable<List>(Key(member(i))), List{i});
        }
        ExpectMixed(*object, "latebetween", 2);
    }
}

TEST(VariableShape, RecordVariablesBesideTheSchemasGiveTheirOwnShape)
{
    UseFixtureRecords();
    DATA().SetObjectFactory(&GameObject::MakeRecordObject);
    GameObject::SetVariableHook([](GameObject& object) {
        object.AddVariable<float>("weight", 1.0f);
        return object.AddVariable<uint32_t>("parentid", 9);
    });
    GameObjectPtr lion = NewGameObject(u"lion", u"animal");
    GameObjectPtr otherLion = NewGameObject(u"lion", u"animal");
    GameObjectPtr plain = Bare();
    GameObject::SetVariableHook(nullptr);

    EXPECT_EQ(&lion->GetShape(), &otherLion->GetShape());
    EXPECT_NE(&lion->GetShape(), &plain->GetShape());
    EXPECT_EQ(lion->GetVariable<int32_t>(Key("legs")), 4);
    EXPECT_EQ(lion->GetVariable<float>(Key("weight")), 2.0f);
    EXPECT_FALSE(plain->HasVariable<int32_t>(Key("legs")));
    EXPECT_EQ(plain->GetVariable<float>(Key("weight")), 1.0f);

    VariableHandle<uint32_t> parent(Key("parentid"));
    for (GameObject* object : {lion.Get(), plain.Get(), otherLion.Get()})
    {
        ASSERT_NE(object->FindVariableQuiet(parent), nullptr);
        EXPECT_EQ(*object->FindVariableQuiet(parent), 9u);
    }
}

// Objects of ever other variable sets, made and destroyed, would otherwise
// keep a layout for every set seen: the layouts stay bounded, and a release
// leaves only those that objects still use.
TEST(VariableShape, LayoutsNoObjectUsesAreReleased)
{
    VariableShape::ReleaseUnused();
    const size_t start = VariableShape::Count();

    GameObjectPtr kept = Bare();
    AddMixed(*kept, "keptset", 4);
    const size_t withKept = VariableShape::Count();
    for (int i = 0; i < 5000; ++i)
    {
        GameObjectPtr passing = Bare();
        passing->AddVariable<int32_t>("passing" + std::to_string(i), i);
        passing->AddVariable<float>("passingafter", 1.0f);
    }
    // 10,000 layouts were made; the sweeps keep the unused ones in proportion.
    EXPECT_LT(VariableShape::Count(), withKept + 10000);

    // A handle meets objects built after each release, whose layouts may
    // take the addresses of released ones, with the variable elsewhere.
    VariableHandle<float> handle(Key("movingvariable"));
    VariableGroup<float> group({Key("movingvariable")});
    for (int round = 0; round < 50; ++round)
    {
        GameObjectPtr object = Bare();
        for (int before = 0; before < round % 5; ++before)
        {
            object->AddVariable<float>(
                "movingpad" + std::to_string(round) + "_" + std::to_string(before), -1.0f);
        }
        object->AddVariable<float>("movingvariable", static_cast<float>(round));
        ASSERT_NE(object->FindVariableQuiet(handle), nullptr);
        EXPECT_EQ(*object->FindVariableQuiet(handle), static_cast<float>(round));
        const std::span<const VariableGroup<float>::Present> present =
            group.In(object->GetShape()).present;
        ASSERT_EQ(present.size(), 1u);
        EXPECT_EQ(present[0].offset,
                  object->GetShape().Find(kTableIndex<float>, Key("movingvariable")));
        object = nullptr;
        VariableShape::ReleaseUnused();
    }

    // The kept object's layouts stay, its values whole, and an object built
    // alike still shares its layout.
    VariableShape::ReleaseUnused();
    EXPECT_EQ(VariableShape::Count(), start + 1); // the steps to it are gone
    ExpectMixed(*kept, "keptset", 4);
    GameObjectPtr alike = Bare();
    AddMixed(*alike, "keptset", 4);
    EXPECT_EQ(&alike->GetShape(), &kept->GetShape());
    GameObjectPtr copy = new GameObject(*kept);
    kept = nullptr;
    alike = nullptr;
    VariableShape::ReleaseUnused();
    ExpectMixed(*copy, "keptset", 4);

    copy = nullptr;
    VariableShape::ReleaseUnused();
    EXPECT_EQ(VariableShape::Count(), start);
}
