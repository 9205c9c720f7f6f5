/*
 * Tests an objective that compares the attractiveness of selected objects with a value and asks
 * that enough of them pass. Stalls with known ratings are registered, objectives are loaded from
 * tags, and Compare and IsFulfilled are read directly. An objective marked "once" is different: it
 * keeps a state that is set when it evaluates itself as an event. The display text is built from
 * the same selection tags and a text table.
 */
#include "quest/objectives/object/ObjectGetAttractiveness.h"
#include "ObjectiveFixture.h"

namespace {
class ObjectGetAttractivenessTest : public ObjectiveFixture
{
protected:
    // Kind and active state can be varied separately from the record name and folder, so a case
    // can show which of them affects the selection.
    GameObjectPtr Shop(uint32_t id, float attractiveness, const String& kind = "kiosk",
                       bool active = true)
    {
        GameObjectPtr shop = Add(id, u"stall", u"shop", active);
        Put(*shop, "attractiveness", attractiveness);
        Put(*shop, "kind", kind);
        Register(shop);
        return shop;
    }
    static constexpr const char* kStalls = "<objectname.st>stall</objectname.st>"
                                           "<objectfolder.st>shop</objectfolder.st>";
};

TEST_F(ObjectGetAttractivenessTest, EnoughSelectedObjectsMustBeAttractiveEnough)
{
    struct Case
    {
        const char* tags;
        bool passes;
    };
    // With number 0 all selected objects must pass, but an empty selection does not count as
    // passing, even with a condition as weak as "at least 0".
    const Case noStalls[] = {
        {"<value.st>0</value.st><operator.st>greaterequal</operator.st>", false}};
    for (const Case& c : noStalls)
    {
        const auto check = Load<ObjectGetAttractiveness>(std::string(kStalls) + c.tags);
        ASSERT_TRUE(check);
        EXPECT_EQ(check->Compare(), c.passes) << "no stalls: " << c.tags;
    }

    // The ratings 3, 2 and 1 decide the cases below. "At least 2" is met by two stalls, which
    // fails for all three but passes for a number of 2; "greater than 2" is met by one, too few
    // for 2. With "2.5abc" the value is 2.5, which 3 exceeds, and "abc" gives 0, which all three
    // exceed.
    Shop(4, 3.0f);
    // Neither ACTIVE nor anything else filters the objects.
    Shop(5, 2.0f, "kiosk", false);
    Shop(6, 1.0f, "bar");
    const Case cases[] = {
        // "objectnumber" 0: all three.
        {"<value.st>1</value.st><operator.st>greaterequal</operator.st>", true},
        {"<value.st>2</value.st><operator.st>greaterequal</operator.st>", false},
        {"<value.st>2</value.st><operator.st>greaterequal</operator.st>"
         "<objectnumber.ul>2</objectnumber.ul>",
         true},
        {"<value.st>2</value.st><operator.st>greater</operator.st>"
         "<objectnumber.ul>2</objectnumber.ul>",
         false},
        {"<value.st>2</value.st><operator.st>equal</operator.st>"
         "<objectnumber.ul>1</objectnumber.ul>",
         true},
        // More required than selected.
        {"<value.st>0</value.st><operator.st>greaterequal</operator.st>"
         "<objectnumber.ul>4</objectnumber.ul>",
         false},
        // The kind selects within the folder, whatever the name says.
        {"<value.st>2</value.st><operator.st>greaterequal</operator.st>"
         "<objectkind.st>kiosk</objectkind.st>",
         true},
        {"<value.st>1</value.st><operator.st>lesserequal</operator.st>"
         "<objectkind.st>bar</objectkind.st>",
         true},
        // The value is read as the C library reads a number.
        {"<value.st>2.5abc</value.st><operator.st>greater</operator.st>"
         "<objectnumber.ul>1</objectnumber.ul>",
         true},
        {"<value.st>abc</value.st><operator.st>greater</operator.st>", true},
    };
    for (const Case& c : cases)
    {
        const auto check = Load<ObjectGetAttractiveness>(std::string(kStalls) + c.tags);
        ASSERT_TRUE(check) << c.tags;
        EXPECT_EQ(check->Compare(), c.passes) << c.tags;
        // Without "once" the fulfilled state follows the current comparison, so no event has to be
        // evaluated first.
        EXPECT_EQ(check->IsFulfilled(), c.passes) << c.tags;
    }
}

TEST_F(ObjectGetAttractivenessTest, OnceKeepsTheStateItsOwnPostSet)
{
    GameObjectPtr stall = Shop(4, 3.0f);
    const auto once = Load<ObjectGetAttractiveness>(std::string(kStalls) +
                                                    "<value.st>3</value.st><once.b>1</once.b>");
    ASSERT_TRUE(once);
    EXPECT_FALSE(once->IsFulfilled());
    // The objective is passed to itself as the event, which is how its own post reaches it and
    // sets the kept state.
    EXPECT_TRUE(once->Evaluate(*once));
    // Dropping the rating from 3 to 0 after the post shows that the state is kept and not worked
    // out again.
    Put(*stall, "attractiveness", 0.0f);
    EXPECT_TRUE(once->IsFulfilled());
    const auto other =
        Load<ObjectGetAttractiveness>(std::string(kStalls) + "<value.st>3</value.st>");
    ASSERT_TRUE(other);
    // The posted objective has the same selection and value but is another object, so it must not
    // fulfil this one.
    EXPECT_FALSE(other->Evaluate(*once));
}

TEST_F(ObjectGetAttractivenessTest, TheTextNamesTheObjectsInThePluralUnlessOneIsAsked)
{
    // The stall's row holds the singular and then the plural. An objective without a number uses
    // the plural, one with number 1 the singular.
    UseTexts("questobjective\tnice\t<value> rated <value>\t\t\n"
             "shop\tstall\tStall\tStalls\t\n");
    const auto all = Load<ObjectGetAttractiveness>(std::string(kStalls) +
                                                   "<text.st>nice</text.st><value.st>4</value.st>");
    const auto one = Load<ObjectGetAttractiveness>(
        std::string(kStalls) +
        "<text.st>nice</text.st><value.st>4</value.st><objectnumber.ul>1</objectnumber.ul>");
    ASSERT_TRUE(all && one);
    EXPECT_EQ(Narrow(all->GetDisplayString()), "Stalls rated 4");
    EXPECT_EQ(Narrow(one->GetDisplayString()), "Stall rated 4");

    // An operator outside the accepted set makes the whole load fail, as does a missing value, so
    // neither mistake reaches Compare.
    EXPECT_FALSE(Load<ObjectGetAttractiveness>(
        std::string(kStalls) + "<value.st>4</value.st><operator.st>unequal</operator.st>"));
    EXPECT_TRUE(log.HasConsole("Compare operator unequal is not valid!"));
    EXPECT_FALSE(Load<ObjectGetAttractiveness>(kStalls));
    EXPECT_TRUE(log.HasConsole("Could not load object m_sParamterValue"));
}
} // namespace
