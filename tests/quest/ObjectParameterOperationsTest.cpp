/*
 * Checks the functions that change one variable of a game object from text: a datatype keyword
 * picks the type, a hash key the variable, and an operator code the change. The tests first put a
 * variable of a known type on the fixture's single object, then run the operation and read the
 * variable back. Both the result and the console log matter, since some refusals are logged and
 * others are silent.
 */
#include "quest/objects/ObjectParameterOperations.h"
#include "ObjectiveFixture.h"

#include <climits>
#include <optional>

namespace {
class ObjectParameterOperationsTest : public ObjectiveFixture
{
protected:
    // The object is handed straight to the operations, so unlike in tests that select objects it
    // is not registered.
    ObjectParameterOperationsTest() : object(Add(1, u"bench")) {}

    static HashKey Key(const char* name) { return HashKeyCache::LookupOrAdd(name); }

    // Turns the operator word into its code and runs the operation. The result has three states:
    // true when it was done, false when it was refused or had nothing to work on, and nullopt when
    // the datatype is no keyword for operations.
    std::optional<bool> Operate(const char* datatype, const char* name, const char* value,
                                const char* op)
    {
        return OperateObjectParameterOfType(datatype, Key(name), value, ParseOperator(op), object);
    }

    GameObjectPtr object;
};

TEST_F(ObjectParameterOperationsTest, OperatorKeywordsAreWholeAndCaseSensitive)
{
    // The order matters: the code of a keyword is its position counted from 1, so "add" is 1,
    // "append" 6 and "clear" 8.
    const char* const keywords[] = {"add", "subtract", "multiply", "divide",
                                    "set", "append",   "erase",    "clear"};
    for (int32_t code = 1; code <= 8; ++code)
    {
        EXPECT_EQ(ParseOperator(keywords[code - 1]), code);
    }
    for (const char* other : {"Add", "add ", "", "equal"})
    {
        // 0 means no operator. A capital, a trailing blank, an empty text or a comparison word all
        // end there.
        EXPECT_EQ(ParseOperator(other), 0) << other;
    }
}

TEST_F(ObjectParameterOperationsTest, SettingConvertsTheTextByTheDatatypeKeyword)
{
    // The variables are created first, each in the type its datatype keyword stands for, because
    // setting looks in the table of that type.
    Put<int8_t>(*object, "c", 0);
    Put<uint8_t>(*object, "uc", 0);
    Put<float>(*object, "f", 0.0f);
    Put<bool>(*object, "b", false);
    Put<WString>(*object, "w", WString());
    Put<int64_t>(*object, "big", 0);
    EXPECT_TRUE(SetObjectParameterOfType("char", Key("c"), "65", object));
    // 300 does not fit in eight bits and wraps to 300 - 256 = 44.
    EXPECT_TRUE(SetObjectParameterOfType("uchar", Key("uc"), "300", object));
    // The number is read up to the first character that cannot belong to it, so "2.5abc" gives
    // 2.5.
    EXPECT_TRUE(SetObjectParameterOfType("float", Key("f"), "2.5abc", object));
    EXPECT_TRUE(SetObjectParameterOfType("bool", Key("b"), "1", object));
    EXPECT_TRUE(SetObjectParameterOfType("wstring", Key("w"), "Zebra", object));
    // This value is beyond the 32-bit range, so it survives only if the text is converted in 64
    // bits.
    EXPECT_TRUE(SetObjectParameterOfType("__int64", Key("big"), "-5000000000", object));
    EXPECT_EQ(object->GetVariable<int8_t>(Key("c")), 65);
    EXPECT_EQ(object->GetVariable<uint8_t>(Key("uc")), 44);
    EXPECT_FLOAT_EQ(object->GetVariable<float>(Key("f")), 2.5f);
    EXPECT_TRUE(object->GetVariable<bool>(Key("b")));
    EXPECT_EQ(object->GetVariable<WString>(Key("w")), WString(u"Zebra"));
    EXPECT_EQ(object->GetVariable<int64_t>(Key("big")), -5000000000LL);

    // No keyword, or a table of another type, changes nothing and says nothing.
    EXPECT_FALSE(SetObjectParameterOfType("Float", Key("f"), "7", object));
    EXPECT_FALSE(SetObjectParameterOfType("float ", Key("f"), "7", object));
    // True tells that the keyword is known, not that a value was set: "c" exists as int8_t only
    // and stays 65.
    EXPECT_TRUE(SetObjectParameterOfType("ulong", Key("c"), "7", object));
    EXPECT_FLOAT_EQ(object->GetVariable<float>(Key("f")), 2.5f);
    EXPECT_EQ(object->GetVariable<int8_t>(Key("c")), 65);
    EXPECT_TRUE(log.console.empty());
}

TEST_F(ObjectParameterOperationsTest, ScalarOperatorsWorkInTheArithmeticOfTheType)
{
    struct Case
    {
        const char* datatype;
        const char* op;
        int64_t start;
        const char* value;
        int64_t expected;
    };
    // Results wrap to the width of the type: 300 * 300 = 90000, less 65536 is 24464, and unsigned
    // 0 - 1 is 255. Signed division cuts towards zero, so -7 / 2 is -3. 4294967295 / 2 gives
    // 2147483647 only in unsigned arithmetic; as a signed -1 it would give 0.
    const Case cases[] = {
        {"long", "set", 0, "7", 7},         {"long", "add", 1, "-3", -2},
        {"uchar", "subtract", 0, "1", 255}, {"short", "multiply", 300, "300", 24464},
        {"long", "divide", -7, "2", -3},    {"ulong", "divide", 4294967295, "2", 2147483647},
        {"char", "add", 127, "1", -128},    {"__int64", "add", INT64_MAX, "1", INT64_MIN},
    };
    for (const Case& c : cases)
    {
        // One name can hold a variable in each type at the same time. All six are set again for
        // each case, so the datatype alone decides which is changed, and no result of an earlier
        // case is left over. Starts too big for a type are cut, but that variable is not read in
        // such a case.
        Put<int32_t>(*object, "v32", static_cast<int32_t>(c.start));
        Put<uint32_t>(*object, "v32", static_cast<uint32_t>(c.start));
        Put<int16_t>(*object, "v32", static_cast<int16_t>(c.start));
        Put<uint8_t>(*object, "v32", static_cast<uint8_t>(c.start));
        Put<int8_t>(*object, "v32", static_cast<int8_t>(c.start));
        Put<int64_t>(*object, "v32", c.start);
        EXPECT_EQ(Operate(c.datatype, "v32", c.value, c.op), true) << c.datatype << " " << c.op;
        const HashKey key = Key("v32");
        const std::string type = c.datatype;
        // The last branch is int64_t, which makes the whole expression int64_t; an unsigned 32-bit
        // result therefore keeps its value instead of turning negative.
        const int64_t result = type == "long"    ? object->GetVariable<int32_t>(key)
                               : type == "ulong" ? object->GetVariable<uint32_t>(key)
                               : type == "short" ? object->GetVariable<int16_t>(key)
                               : type == "uchar" ? object->GetVariable<uint8_t>(key)
                               : type == "char"  ? object->GetVariable<int8_t>(key)
                                                 : object->GetVariable<int64_t>(key);
        EXPECT_EQ(result, c.expected) << c.datatype << " " << c.op << " " << c.value;
    }
    Put<float>(*object, "f", 1.0f);
    EXPECT_EQ(Operate("float", "f", "0.5", "multiply"), true);
    EXPECT_FLOAT_EQ(object->GetVariable<float>(Key("f")), 0.5f);
}

// Besides division by 0, INT_MIN / -1 has no result, as 2147483648 is one more than int32_t can
// hold. Each of the three refusals writes one console line.
TEST_F(ObjectParameterOperationsTest, IntegerDivisionsWithoutAResultKeepTheValue)
{
    Put<int32_t>(*object, "v", INT_MIN);
    Put<uint16_t>(*object, "u", 9);
    EXPECT_EQ(Operate("long", "v", "0", "divide"), false);
    EXPECT_EQ(Operate("long", "v", "-1", "divide"), false);
    EXPECT_EQ(Operate("ushort", "u", "0", "divide"), false);
    EXPECT_EQ(object->GetVariable<int32_t>(Key("v")), INT_MIN);
    EXPECT_EQ(object->GetVariable<uint16_t>(Key("u")), 9);
    EXPECT_EQ(log.console.size(), 3u);
}

TEST_F(ObjectParameterOperationsTest, ListOperatorsAppendEraseAndClear)
{
    Put<STDvector<float>>(*object, "fl", {});
    EXPECT_EQ(Operate("float_vector", "fl", "1.5", "append"), true);
    EXPECT_EQ(Operate("float_vector", "fl", "1.5", "erase"), true);
    EXPECT_TRUE(object->GetVariable<STDvector<float>>(Key("fl")).empty());
    // Erasing looks for the value. The first erase took the only 1.5, so the second finds nothing
    // and returns false.
    EXPECT_EQ(Operate("float_vector", "fl", "1.5", "erase"), false);
    // Clearing needs no match: it succeeds on a list that is already empty, and the value passed
    // plays no part.
    EXPECT_EQ(Operate("float_vector", "fl", "0", "clear"), true);

    Put<STDvector<int64_t>>(*object, "ids", {});
    // Lists of 64-bit integers go by this long keyword. The form used for the other lists,
    // "__int64_vector", is unknown and gives nullopt.
    EXPECT_EQ(Operate("class STDvector<__int64>", "ids", "12", "append"), true);
    EXPECT_EQ(object->GetVariable<STDvector<int64_t>>(Key("ids")), STDvector<int64_t>{12});
    EXPECT_EQ(Operate("__int64_vector", "ids", "12", "append"), std::nullopt);

    Put<STDvector<String>>(*object, "names", {"a b", "c"});
    // The text is compared as one whole element, blank included, and is not split into "a" and
    // "b".
    EXPECT_EQ(Operate("string_vector", "names", "a b", "erase"), true);
    EXPECT_EQ(object->GetVariable<STDvector<String>>(Key("names")), STDvector<String>{"c"});
    EXPECT_TRUE(log.console.empty());
}

TEST_F(ObjectParameterOperationsTest, OperatorsOfTheOtherKindAreRefusedAndLogged)
{
    Put<STDvector<int32_t>>(*object, "list", {1});
    Put<int32_t>(*object, "one", 1);
    // Scalar and list operators share one range of codes, so the datatype decides which are
    // allowed. The messages name the refused code, 1 for add and 6 for append.
    EXPECT_EQ(Operate("long_vector", "list", "1", "add"), false);
    EXPECT_EQ(Operate("long", "one", "1", "append"), false);
    EXPECT_TRUE(log.HasConsole("No vectoroperation action defined for: 1"));
    EXPECT_TRUE(log.HasConsole("No operator action defined for: 6"));
    EXPECT_EQ(object->GetVariable<STDvector<int32_t>>(Key("list")), STDvector<int32_t>{1});
    EXPECT_EQ(object->GetVariable<int32_t>(Key("one")), 1);

    // No variable, no object, or a datatype the operation takes no keyword for.
    log.Clear();
    EXPECT_EQ(Operate("long", "missing", "1", "add"), false);
    EXPECT_TRUE(log.console.empty());
    // Code 1 is add, given directly here because Operate would pass the fixture's object and not a
    // null pointer.
    EXPECT_EQ(OperateObjectParameterOfType("long", Key("one"), "1", 1, GameObjectPtr()), false);
    // String and bool are not among the types that can be operated on, although a bool can be set
    // through SetObjectParameterOfType.
    EXPECT_EQ(Operate("string", "one", "1", "set"), std::nullopt);
    EXPECT_EQ(Operate("bool", "one", "1", "set"), std::nullopt);
}
} // namespace
