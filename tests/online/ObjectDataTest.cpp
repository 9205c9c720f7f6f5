// The object data block: every data-type code, the entry list, refusals and the dump.
#include "PackingFixture.h"

#include <limits>
#include <sstream>
#include <tuple>

namespace {

// One sample value per variable code, in code order.
const auto kSamples = std::make_tuple(
    true, int8_t(-5), uint8_t(200), int16_t(-300), uint16_t(60000), int32_t(-70000),
    uint32_t(4000000000u), int64_t(-(int64_t(1) << 40)), 1.25f, -2.5e100, AnimCode(17),
    NeedCode(53), NiPoint3(1.5f, 2.0f, -3.0f), cPosition{5, 7, 2}, String("narrow"),
    WString(u"wide \u00e9"), STDvector<bool>{true, false, true}, STDvector<int8_t>{-1, 2},
    STDvector<uint8_t>{0, 255}, STDvector<int16_t>{-2, 3}, STDvector<uint16_t>{65535},
    STDvector<int32_t>{-7, 8}, STDvector<uint32_t>{1, 4000000000u},
    STDvector<int64_t>{std::numeric_limits<int64_t>::min()}, STDvector<float>{0.5f, -0.0f},
    STDvector<double>{1e-300}, STDvector<AnimCode>{AnimCode(3)}, STDvector<NeedCode>{NeedCode(10)},
    STDvector<cPosition>{{1, 2, 3}, {-4, 5, -1}}, STDvector<String>{"a", "bc"},
    STDvector<WString>{u"x", u""});
// A sample's position in the tuple is its data-type code, so a code added before NDT_PATH without
// a sample stops the build. Only the count is checked: a new sample must also be put at the
// position of its code.
static_assert(std::tuple_size_v<decltype(kSamples)> == NDT_PATH);

// One name per code, so the variables of one object never share a key.
std::string VariableName(size_t code)
{
    return "value" + std::to_string(code);
}

// Calls f(code, sample) for every variable code.
template <typename F> void ForEachSample(F&& f)
{
    // Expands to one call per code, in ascending order. The sample has a different type in each
    // call, so f must be a generic callable, while the code reaches it as an ordinary run-time
    // value.
    [&]<size_t... Codes>(std::index_sequence<Codes...>)
    {
        (f(Codes, std::get<Codes>(kSamples)), ...);
    }
    (std::make_index_sequence<NDT_PATH>());
}

class ObjectData : public PackingFixture
{
};

TEST_F(ObjectData, EveryCodeRoundTripsInBothModes)
{
    for (const bool packed : {false, true})
    {
        // Both passes use the ids 7 and 8, so the objects of the plain pass have to go before the
        // packed pass makes its own.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObjectPtr sender = MakeObject(7);
        GameObjectPtr receiver = MakeObject(8);
        DataEntries entries;
        ForEachSample([&](size_t code, const auto& sample) {
            using T = std::decay_t<decltype(sample)>;
            sender->AddVariable<T>(VariableName(code), sample);
            // The receiver starts from T{}, and no sample equals its type's T{}. A match after the
            // read therefore proves that the value came through the stream.
            receiver->AddVariable<T>(VariableName(code), T{});
            // Narrow strings exist only in plain mode.
            if (!packed || (code != NDT_STRING && code != NDT_STRING_LIST))
            {
                entries.push_back({uint8_t(code), Key(VariableName(code))});
            }
        });
        NetStream stream(std::make_unique<BitStream>(), packed);
        // The block holds bare values without codes or keys. Writer and reader have to be given
        // the same entries in the same order, or the values would land in the wrong variables.
        WriteObjectData(stream, 7, entries);
        ASSERT_TRUE(ReadObjectData(8, entries, stream)) << "packed " << packed;
        // Nothing may be left over: a reader that took fewer bits than were written would put
        // whatever follows the block out of step.
        EXPECT_EQ(stream.GetStream()->GetBitsLeft(), 0);
        for (const DataEntry& entry : entries)
        {
            // An entry holds its code only at run time, while GetVariable needs the type at
            // compile time. Walking the samples and acting on the matching code bridges the two.
            ForEachSample([&](size_t code, const auto& sample) {
                using T = std::decay_t<decltype(sample)>;
                if (code == entry.dataType)
                {
                    EXPECT_EQ(receiver->GetVariable<T>(entry.key), sample)
                        << "code " << code << ", packed " << packed;
                    // Reading also marks the variable as changed, which is how the rest of the
                    // object can tell that an update arrived.
                    EXPECT_TRUE(receiver->IsChanged<T>(entry.key)) << "code " << code;
                }
            });
        }
    }
}

TEST_F(ObjectData, NarrowStringsFailToReadWhenPacked)
{
    GameObjectPtr object = MakeObject(7);
    object->AddVariable<String>("name", String("abc"));
    object->AddVariable<STDvector<String>>("names", {"a", "b"});
    for (const uint8_t code : {uint8_t(NDT_STRING), uint8_t(NDT_STRING_LIST)})
    {
        const DataEntries entries{{code, Key(code == NDT_STRING ? "name" : "names")}};
        NetStream stream(std::make_unique<BitStream>(), true);
        WriteObjectData(stream, 7, entries);
        // A packed string writes no bits at all. The list still writes its count of 2, which takes
        // 6 bits when packed, and then drops both elements, so the reader finds a count with
        // nothing behind it.
        EXPECT_EQ(stream.GetStream()->GetBitsUsed(), code == NDT_STRING ? 0 : 6)
            << "the list writes its count only";
        EXPECT_FALSE(ReadObjectData(7, entries, stream)) << int(code);
    }
}

TEST_F(ObjectData, ListsTravelWithTheirCountCutTo16Bits)
{
    GameObjectPtr object = MakeObject(7);
    // More elements than a 16-bit count can hold: 70000 - 65536 = 4464 is what the count becomes.
    STDvector<int32_t> big(70000);
    for (size_t i = 0; i < big.size(); ++i)
    {
        // Each element equals its index, so the last one received shows which part of the list was
        // sent: 4463 means the first 4464 elements.
        big[i] = int32_t(i);
    }
    object->AddVariable("big", big);
    object->AddVariable("flags", STDvector<bool>(10, true));
    const DataEntries entries{{NDT_LONG_LIST, Key("big")}, {NDT_BOOL_LIST, Key("flags")}};
    for (const bool packed : {false, true})
    {
        NetStream stream(std::make_unique<BitStream>(), packed);
        WriteObjectData(stream, 7, entries);
        uint16_t count = 0;
        ASSERT_TRUE(stream.Read(count));
        EXPECT_EQ(count, 4464);
        // The count was read only to look at it. The position goes back to the start because
        // ReadObjectData expects the whole block.
        stream.GetStream()->SetReadPosition(0);
        ASSERT_TRUE(ReadObjectData(7, entries, stream));
        const auto& list = object->GetVariable<STDvector<int32_t>>(Key("big"));
        ASSERT_EQ(list.size(), 4464u);
        EXPECT_EQ(list.back(), 4463);
        // The flags follow the cut list in the same block. They arrive intact only because the
        // writer sends as many elements as the cut count says, not all 70000.
        EXPECT_EQ(object->GetVariable<STDvector<bool>>(Key("flags")).size(), 10u);
        EXPECT_EQ(stream.GetStream()->GetBitsLeft(), 0);
        // The read has replaced the 70000 elements with 4464. Without restoring them, the packed
        // pass would start from a list that fits and would not test the cut.
        object->GetVariable<STDvector<int32_t>>(Key("big")) = big;
        // The bool list is its count and one bit per element in both modes.
        NetStream bools(std::make_unique<BitStream>(), packed);
        WriteObjectData(bools, 7, {entries[1]});
        EXPECT_EQ(bools.GetStream()->GetBitsUsed(), (packed ? 6 : 16) + 10);
    }
}

TEST_F(ObjectData, PositionsTravelCellFirstAndDumpCellLast)
{
    GameObjectPtr object = MakeObject(7);
    object->AddVariable("pos", cPosition{5, 7, 2});
    object->AddVariable("point", NiPoint3(1.5f, 2.0f, -3.0f));
    const DataEntries entries{{NDT_POSITION, Key("pos")}, {NDT_POINT3, Key("point")}};
    NetStream stream(std::make_unique<BitStream>());
    WriteObjectData(stream, 7, {entries[0]});
    // The cell, 2, leads on the wire although it is the third member; the dump below prints the
    // same position as 5,7,2.
    EXPECT_EQ(WireBytes(stream), (std::vector<uint8_t>{2, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0}));
    std::ostringstream text;
    DumpObjectData(7, entries, text);
    EXPECT_EQ(text.str(), "\n[7] test\\thing\npos = 5,7,2\npoint = 1.5,2,-3");
}

TEST_F(ObjectData, DumpShowsEveryKindAndTheRefusedEntries)
{
    GameObjectPtr object = MakeObject(7);
    object->AddVariable("letter", int8_t('x'));
    object->AddVariable("bytes", STDvector<uint8_t>{65, 66});
    object->AddVariable("words", STDvector<WString>{u"ab", u"c"});
    object->AddVariable("on", true);
    // The entries cover a char, which prints as a character, and unsigned bytes, which print as
    // numbers even in a list. Then come a known type whose variable is missing, a code that is no
    // data type, and the path.
    const DataEntries entries{{NDT_CHAR, Key("letter")},
                              {NDT_UCHAR_LIST, Key("bytes")},
                              {NDT_WSTRING_LIST, Key("words")},
                              {NDT_BOOL, Key("on")},
                              {NDT_LONG, Key("missing")},
                              {65, Key("odd")},
                              {NDT_PATH, 0}};
    std::ostringstream text;
    DumpObjectData(7, entries, text);
    // The missing variable leaves just an empty line. The unknown code is named in a message that
    // prints it as a character, so 65 shows as A, and the dump goes on with the next entry.
    EXPECT_EQ(text.str(), "\n[7] test\\thing\nletter = x\nbytes = 65,66\nwords = ab,c\non = 1\n\n"
                          "Object doesn't have data (odd) or invalid datatype (A)\npath = 0");

    // An empty entry list and an unknown object each give a single message without the object's
    // header line.
    std::ostringstream none;
    DumpObjectData(7, {}, none);
    EXPECT_EQ(none.str(), "NO Gameobject data added! Please check sending!");
    std::ostringstream missing;
    DumpObjectData(99, entries, missing);
    EXPECT_EQ(missing.str(), "Could not get object with id: 99");
}

TEST_F(ObjectData, UnknownCodesAndRepeatedEntries)
{
    GameObjectPtr object = MakeObject(7);
    object->AddVariable("count", uint16_t(300));
    const DataEntries entries{
        {65, Key("count")}, {NDT_USHORT, Key("count")}, {NDT_USHORT, Key("count")}};
    NetStream stream(std::make_unique<BitStream>());
    WriteObjectData(stream, 7, entries);
    // Code 65 writes nothing, and the repeated entry is written twice: 300 is 0x012C, so 2C 01
    // appears two times. The reader has to skip and repeat in the same way to stay in step.
    EXPECT_EQ(WireBytes(stream), (std::vector<uint8_t>{0x2C, 0x01, 0x2C, 0x01}));
    // Set to zero so that the 300 found after the read can only have come from the stream.
    object->GetVariable<uint16_t>(Key("count")) = 0;
    ASSERT_TRUE(ReadObjectData(7, entries, stream));
    EXPECT_EQ(object->GetVariable<uint16_t>(Key("count")), 300);
    EXPECT_EQ(stream.GetStream()->GetBitsLeft(), 0);
}

TEST_F(ObjectData, AReceiverLackingAListedVariableRefusesTheBlock)
{
    GameObjectPtr sender = MakeObject(7);
    sender->AddVariable("first", int32_t(11));
    sender->AddVariable("second", int32_t(22));
    GameObjectPtr receiver = MakeObject(8);
    receiver->AddVariable("first", int32_t(0));
    receiver->AddVariable("second", 0.0f); // the name, but in another table
    const DataEntries entries{{NDT_LONG, Key("first")}, {NDT_LONG, Key("second")}};
    NetStream stream(std::make_unique<BitStream>());
    WriteObjectData(stream, 7, entries);
    // Drops what the setup may have logged, as the console is compared as a whole below.
    log.Clear();
    EXPECT_FALSE(ReadObjectData(8, entries, stream));
    // The stream holds 11 for "first", yet the receiver keeps 0 and the read position stays at the
    // start. The entries are checked against the object before the first value is taken, so a
    // refused block has no partial effect.
    EXPECT_EQ(receiver->GetVariable<int32_t>(Key("first")), 0) << "nothing is stored";
    EXPECT_FALSE(receiver->IsChanged<int32_t>(Key("first")));
    EXPECT_EQ(stream.GetStream()->GetReadPosition(), 0);
    EXPECT_EQ(log.console, std::vector<std::string>{
                               "update of object 8 refused: it has no variable \"second\" of data "
                               "type 5"});
    EXPECT_FALSE(ReadObjectData(99, entries, stream)) << "no object";
}

TEST_F(ObjectData, AShortBlockFailsAndKeepsWhatWasRead)
{
    GameObjectPtr object = MakeObject(7);
    object->AddVariable("a", int32_t(0));
    object->AddVariable("b", int32_t(0));
    const DataEntries entries{{NDT_LONG, Key("a")}, {NDT_LONG, Key("b")}};
    NetStream stream(std::make_unique<BitStream>());
    // The block holds 32 + 16 bits, while the two entries need 64. "a" can be read in full and "b"
    // cannot.
    stream.Write(int32_t(5));
    stream.Write(int16_t(6));
    EXPECT_FALSE(ReadObjectData(7, entries, stream));
    // Unlike a missing variable, a short block is noticed only while reading. What was stored
    // before the end stays stored and marked as changed; there is no rollback.
    EXPECT_EQ(object->GetVariable<int32_t>(Key("a")), 5);
    EXPECT_TRUE(object->IsChanged<int32_t>(Key("a")));
    EXPECT_FALSE(object->IsChanged<int32_t>(Key("b")));

    object->pathChanged = true;
    // The path has a flag of its own outside the variable tables, and an NDT_PATH entry clears it.
    // The key of that entry is 0 here.
    ClearObjectDataChanges(7, {entries[0], {NDT_PATH, 0}});
    EXPECT_FALSE(object->IsChanged<int32_t>(Key("a")));
    EXPECT_FALSE(object->pathChanged);
}

TEST_F(ObjectData, AListCountBeyondTheBlockLeavesTheListAsItWas)
{
    GameObjectPtr object = MakeObject(7);
    object->AddVariable("ids", STDvector<uint32_t>{1, 2});
    NetStream stream(std::make_unique<BitStream>());
    // The count promises 60000 elements of 4 bytes, but only one follows. The old {1, 2} must
    // survive, so the list may not be resized or filled before the elements are known to be there.
    stream.Write(uint16_t(60000));
    stream.Write(uint32_t(3));
    EXPECT_FALSE(ReadObjectData(7, {{NDT_ULONG_LIST, Key("ids")}}, stream));
    EXPECT_EQ(object->GetVariable<STDvector<uint32_t>>(Key("ids")), (STDvector<uint32_t>{1, 2}));

    NetStream entryStream(std::make_unique<BitStream>());
    entryStream.Write(uint16_t(60000));
    // Holds an entry beforehand to show that a failed read leaves the caller's list alone too.
    DataEntries entries{{NDT_BOOL, 4}};
    EXPECT_FALSE(ReadDataEntries(entryStream, entries));
    EXPECT_EQ(entries, (DataEntries{{NDT_BOOL, 4}}));
}

TEST_F(ObjectData, EntryListsRoundTripInBothModes)
{
    // An entry list travels as it is: a code outside the data types, the largest key and a
    // repeated entry all have to come back. Rejecting codes is left to the functions that use the
    // entries.
    const DataEntries entries{{NDT_BOOL, 0}, {NDT_PATH, 0xFFFFFFFF}, {200, 12345}, {NDT_BOOL, 0}};
    for (const bool packed : {false, true})
    {
        NetStream stream(std::make_unique<BitStream>(), packed);
        WriteDataEntries(stream, entries);
        if (!packed)
        {
            // A 16-bit count, then 8 bits of code and 32 bits of key for each of the four entries:
            // 176 bits.
            EXPECT_EQ(stream.GetStream()->GetBitsUsed(), 16 + 4 * 40);
        }
        // Starts with an unrelated entry, so a reader that appended instead of replacing would be
        // caught.
        DataEntries back{{1, 1}};
        ASSERT_TRUE(ReadDataEntries(stream, back)) << packed;
        EXPECT_EQ(back, entries) << packed;
        // An empty list still writes its count. Reading that count succeeds and empties the list,
        // while reading at the end of the stream fails.
        WriteDataEntries(stream, {});
        ASSERT_TRUE(ReadDataEntries(stream, back));
        EXPECT_TRUE(back.empty());
        EXPECT_FALSE(ReadDataEntries(stream, back)) << "the stream has ended";
    }
}

} // namespace
