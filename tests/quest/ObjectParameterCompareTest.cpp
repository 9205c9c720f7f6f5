/*
 * Checks objectives that compare a variable held by game objects with a value given in tags. Each
 * test puts lions with one shared marker into the object manager, loads objectives from a tag
 * string and then calls Compare or reads their text. Because the marker is shared, an objective
 * selects the whole group, and its required number decides how many of them must match. Some tests
 * change the lions between calls to show that Compare looks at their present state and not at the
 * state when the objective was loaded.
 */
#include "quest/objectives/object/ObjectParameterCompare.h"
#include "ObjectiveFixture.h"
#include "ai/codes/NeedCodes.h"
#include "objects/Keywords.h"
#include "quest/objectives/object/ObjParamCompareExtended.h"

#include <algorithm>

namespace {
class ObjectParameterCompareTest : public ObjectiveFixture
{
protected:
    // A registered, active lion marked "m" holding the variable.
    template <typename T> GameObjectPtr Lion(uint32_t id, const char* name, const T& value)
    {
        GameObjectPtr object = Add(id, u"lion", u"animal");
        Put<WString>(*object, "objectmarker", u"m");
        Put<String>(*object, "kind", "big");
        Put<T>(*object, name, value);
        Register(object);
        return object;
    }
    // Builds the tags for the variable "v" of lions marked "m"; tests on a variable of another
    // name write out their own. Further tags such as objectnumber go in through more.
    static std::string Tags(const std::string& datatype, const std::string& op,
                            const std::string& value, const std::string& more = "")
    {
        return "<objectmarker.st>m</objectmarker.st><objectfolder.st>animal</objectfolder.st>"
               "<hashkey.st>v</hashkey.st><datatype.st>" +
               datatype + "</datatype.st><operator.st>" + op + "</operator.st><value.st>" + value +
               "</value.st>" + more;
    }
};

TEST_F(ObjectParameterCompareTest, ValuesCompareInTheirOwnType)
{
    struct Case
    {
        const char* datatype;
        const char* op;
        const char* value;
        bool holds;
    };
    // The name "v" is held in four types by four lions. A datatype keyword reaches the one lion
    // that has "v" in that type; none has it as int32_t, so the "long" case fails.
    Lion<float>(1, "v", 0.1f);
    Lion<int8_t>(2, "v", 65);
    Lion<String>(3, "v", "abc");
    Lion<WString>(4, "v", u"abc");
    // The stored value stands on the left: char 65 is greater than 64. "abc" is lesser than "abcd"
    // because a prefix sorts first, and not greaterequal to "abd" because c comes before d. "0.1"
    // equals 0.1f only when the text is turned into a float, as the double 0.1 differs from it.
    const Case cases[] = {
        {"float", "equal", "0.1", true},          {"char", "equal", "65", true},
        {"char", "greater", "64", true},          {"string", "lesser", "abd", true},
        {"string", "lesser", "abcd", true},       {"string", "greater", "ab", true},
        {"string", "greaterequal", "abd", false}, {"wstring", "equal", "abc", false},
        {"long", "equal", "65", false},
    };
    for (const Case& c : cases)
    {
        // One match has to be enough here: the other three lions are selected too but lack "v" in
        // the tested type.
        auto objective = Load<ObjectParameterCompare>(
            Tags(c.datatype, c.op, c.value, "<objectnumber.ul>1</objectnumber.ul>"));
        ASSERT_NE(objective, nullptr) << c.datatype;
        EXPECT_EQ(objective->Compare(), c.holds) << c.datatype << " " << c.op << " " << c.value;
    }
    // The file reader lower-cases values; a document made in memory keeps "Equal".
    XMLDocument capital;
    // The first pair spells out its type because the bare braces after it give the compiler
    // nothing to deduce the element type from.
    for (const auto& [tag, value] : {std::pair<const char*, const char*>{"objectmarker", "m"},
                                     {"objectfolder", "animal"},
                                     {"hashkey", "v"},
                                     {"datatype", "long"},
                                     {"value", "1"},
                                     {"operator", "Equal"}})
    {
        capital.Parameter(tag, String(value));
    }
    // Apart from the operator the document is complete, so the null result comes from the capital
    // letter alone.
    EXPECT_EQ(QuestFactory::CreateObjectiveOf<ObjectParameterCompare>(&capital), nullptr);
    EXPECT_TRUE(log.HasConsole("Compare operator Equal is not valid!"));
}

TEST_F(ObjectParameterCompareTest, TheRequiredNumberCountsSelectedObjects)
{
    const GameObjectPtr a = Lion<int32_t>(1, "v", 5);
    const GameObjectPtr b = Lion<int32_t>(2, "v", 5);
    const GameObjectPtr c = Lion<int32_t>(3, "v", 1);
    // Without objectnumber all three selected lions must match. Two of them hold 5, which is too
    // few for this objective and enough for the one asking for 2.
    auto all = Load<ObjectParameterCompare>(Tags("long", "equal", "5"));
    auto two = Load<ObjectParameterCompare>(
        Tags("long", "equal", "5", "<objectnumber.ul>2</objectnumber.ul>"));
    ASSERT_NE(all, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(all->Compare());
    EXPECT_TRUE(two->Compare());
    // An inactive object is not compared but still selected; AI state 18 never matches.
    Put<bool>(*b, "active", false);
    // Only lion 1 still matches, one short of the required 2.
    EXPECT_FALSE(two->Compare());
    Put<bool>(*b, "active", true);
    Put<int32_t>(*a, "aistate", 18);
    EXPECT_FALSE(two->Compare());
    Put<int32_t>(*a, "aistate", 0);
    // GetVariable returns a reference, so this writes into the lion itself. Now all three hold 5.
    c->GetVariable<int32_t>(HashKeyCache::LookupOrAdd("v")) = 5;
    EXPECT_TRUE(all->Compare());
    EXPECT_TRUE(all->IsFulfilled());

    GAMEOBJECTMANAGER().RemoveAllObjects();
    // With nothing selected, 0 matches of 0 objects must not pass as "all match", and the earlier
    // success is not kept either.
    EXPECT_FALSE(all->Compare());
    EXPECT_FALSE(all->IsFulfilled());
}

TEST_F(ObjectParameterCompareTest, TheBestMountedSpeedIsShownFloored)
{
    Lion<float>(1, "maxmountedvelocity", 12.37f);
    Lion<float>(2, "maxmountedvelocity", 3.0f);
    auto objective = Load<ObjectParameterCompare>(
        "<objectmarker.st>m</objectmarker.st><objectfolder.st>animal</objectfolder.st>"
        "<hashkey.st>maxmountedvelocity</hashkey.st>"
        "<datatype.st>float</datatype.st><operator.st>greater</operator.st>"
        "<value.st>20</value.st>");
    ASSERT_NE(objective, nullptr);
    EXPECT_FALSE(objective->Compare());
    // Neither speed is above 20, yet the highest one found is reported. 12.37 is cut to one
    // decimal; rounding would give 12.4.
    EXPECT_EQ(objective->GetText(), WString(u"12.3"));
    // A second Compare finds the same best speed, so the quest list must not be asked to refresh
    // again.
    const int refreshes = questList.refreshes;
    objective->Compare();
    EXPECT_EQ(questList.refreshes, refreshes);
}

TEST_F(ObjectParameterCompareTest, TheDisplayTextNamesTheObjectsAndTheNumber)
{
    // A row gives table, key, singular and plural. The objective fills the value slots from left
    // to right with kind, number and compared value.
    UseTexts("questobjective\tcount\t<value> <value> at <value>\t\t\n"
             "questobjective\tone\t<value> at <value>\t\t\n"
             "kind\tbig\tbig cat\tbig cats\t\n");
    Lion<int32_t>(1, "v", 1);
    auto three = Load<ObjectParameterCompare>(
        "<text.st>count</text.st><objectkind.st>big</objectkind.st>" +
        Tags("long", "equal", "4", "<objectnumber.ul>3</objectnumber.ul>"));
    // For a number of 1 the kind is in the singular and the number is left out, so this text has
    // one slot fewer.
    auto one = Load<ObjectParameterCompare>(
        "<text.st>one</text.st><objectkind.st>big</objectkind.st>" +
        Tags("long", "equal", "4", "<objectnumber.ul>1</objectnumber.ul>"));
    ASSERT_NE(three, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(Narrow(three->GetDisplayString()), "big cats 3 at 4");
    EXPECT_EQ(Narrow(one->GetDisplayString()), "big cat at 4");
}

TEST_F(ObjectParameterCompareTest, TheExtendedFormComparesANeedsSatisfaction)
{
    ASSERT_TRUE(NeedCodes::_Initialize() && NeedCodes::Build());
    // The names can be read only once the tables are built. The first non-empty entry after index
    // 0 is taken, so the test does not depend on a certain need.
    const auto named = std::find_if(NeedCodes::Name.begin() + 1, NeedCodes::Name.end(),
                                    [](const String& name) { return !name.empty(); });
    ASSERT_NE(named, NeedCodes::Name.end());
    const std::string need(named->begin(), named->end());
    // The variable is called "sat" plus the need's name while the hashkey tag carries the bare
    // name; the category "need" links the two.
    Lion<float>(1, ("sat" + need).c_str(), 0.8f);
    Lion<float>(2, ("sat" + need).c_str(), 0.2f);
    const std::string tags =
        "<objectmarker.st>m</objectmarker.st><objectfolder.st>animal</objectfolder.st>"
        "<hashkey.st>" +
        need +
        "</hashkey.st><datatype.st>float</datatype.st><operator.st>greater</operator.st>"
        "<value.st>0.5</value.st>";
    auto all = Load<ObjParamCompareExtended>(tags + "<keycategory.st>need</keycategory.st>");
    auto once = Load<ObjParamCompareExtended>(
        tags + "<keycategory.st>need</keycategory.st><once.b>1</once.b>");
    // Under another category the same key does not lead to the satisfaction variable, so not even
    // one match is found.
    auto other = Load<ObjParamCompareExtended>(
        tags + "<keycategory.st>skill</keycategory.st><once.b>1</once.b>");
    ASSERT_NE(all, nullptr);
    ASSERT_NE(once, nullptr);
    ASSERT_NE(other, nullptr);
    // 0.8 is above 0.5 and 0.2 is not: enough for the objective with once, too few for the one
    // that needs both lions.
    EXPECT_FALSE(all->Compare());
    EXPECT_TRUE(once->Compare());
    EXPECT_FALSE(other->Compare());
    EXPECT_EQ(Load<ObjParamCompareExtended>(tags), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load object m_sParameterKeyCategory"));
    // The need tables are static and would outlive this test.
    NeedCodes::Release();
}
} // namespace
