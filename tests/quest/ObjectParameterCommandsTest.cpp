#include "ObjectiveFixture.h"
#include "objects/Keywords.h"
#include "quest/QuestPanelsLink.h"
#include "quest/commands/object/ObjectOperation.h"
#include "quest/commands/object/ObjectSetParameter.h"

#include <algorithm>

namespace {
// Counts the requests in place of building a map, so a test can tell how often the command asked
// for one.
class CountingPanels : public QuestPanelsLink
{
public:
    void EnsureRadarMap() override { ++radarMaps; }
    int radarMaps = 0;
};

class ObjectParameterCommandsTest : public ObjectiveFixture
{
protected:
    ObjectParameterCommandsTest() { QUESTSERVICES().panels = &panels; }
    // Takes the pointer back while the panels member still exists, since members are destroyed
    // after this body has run. The global services would otherwise keep pointing at a destroyed
    // object.
    ~ObjectParameterCommandsTest() override { QUESTSERVICES().panels = nullptr; }

    // A registered lion of the folder "animal" with a counter "count".
    GameObjectPtr Lion(uint32_t id, const WString& marker, const String& kind)
    {
        GameObjectPtr object = Add(id, u"lion", u"animal");
        Put<WString>(*object, "objectmarker", marker);
        Put<String>(*object, "kind", kind);
        // The counter starts at 1 and not at 0, so that add, set and multiply each leave a result
        // of their own.
        Put<int32_t>(*object, "count", 1);
        Register(object);
        return object;
    }
    static int32_t Count(const GameObjectPtr& object)
    {
        return object->GetVariable<int32_t>(HashKeyCache::LookupOrAdd("count"));
    }

    CountingPanels panels;
};

TEST_F(ObjectParameterCommandsTest, TheNumberLimitsTheObjectsTakenFromTheFront)
{
    const GameObjectPtr lions[] = {Lion(1, u"m", "big"), Lion(2, u"m", "big"),
                                   Lion(3, u"m", "big")};
    // A number of 9 with three lions is no error; all three are changed, from 1 to 5. The key is
    // written in capitals on purpose and must still reach the variable "count".
    auto all = LoadCommand<ObjectOperation>(
        "<objectmarker.st>m</objectmarker.st><objectnumber.ul>9</objectnumber.ul>"
        "<hashkey.st>COUNT</hashkey.st><datatype.st>long</datatype.st>"
        "<value.st>4</value.st><operator.st>add</operator.st>");
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->Execute());
    // Sets the first two lions to 0, so the third still shows the 5 from the addition.
    auto two = LoadCommand<ObjectSetParameter>(
        "<objectmarker.st>m</objectmarker.st><objectnumber.ul>2</objectnumber.ul>"
        "<hashkey.st>count</hashkey.st><datatype.st>long</datatype.st><value.st>0</value.st>");
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->Execute());
    EXPECT_EQ(Count(lions[0]), 0);
    EXPECT_EQ(Count(lions[1]), 0);
    EXPECT_EQ(Count(lions[2]), 5);
}

TEST_F(ObjectParameterCommandsTest, SettingSelectsByKindBeforeMarkerAndNothingWithoutASelection)
{
    const GameObjectPtr small = Lion(1, u"m", "small");
    const GameObjectPtr big = Lion(2, u"other", "big");
    // The marker would pick the first lion and the kind picks the second. The 7 must arrive at the
    // second, which shows that the kind is looked at first.
    auto byKind = LoadCommand<ObjectSetParameter>(
        "<objectmarker.st>m</objectmarker.st><objectfolder.st>animal</objectfolder.st>"
        "<objectkind.st>big</objectkind.st><hashkey.st>count</hashkey.st>"
        "<datatype.st>long</datatype.st><value.st>7</value.st>");
    ASSERT_NE(byKind, nullptr);
    EXPECT_TRUE(byKind->Execute());
    EXPECT_EQ(Count(small), 1);
    EXPECT_EQ(Count(big), 7);

    // Without marker, name or kind no object is selected. The command succeeds and changes
    // nothing, so it does not fall back to all objects.
    auto none = LoadCommand<ObjectSetParameter>(
        "<hashkey.st>count</hashkey.st><datatype.st>long</datatype.st><value.st>9</value.st>");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->Execute());
    EXPECT_EQ(Count(small), 1);
    EXPECT_EQ(Count(big), 7);
}

TEST_F(ObjectParameterCommandsTest, ALocalisedNameStaysTheValueAndAHighlightMakesTheRadarMap)
{
    // The row is looked up by the command's value "leo", and the text found there is what gets
    // written to the variable.
    UseTexts("objectname\tleo\tLeo the Lion\t\t\n");
    const GameObjectPtr first = Lion(1, u"m", "big");
    Put<WString>(*first, "objectname", WString());
    Put<bool>(*first, "questhighlight", false);
    auto rename = LoadCommand<ObjectSetParameter>(
        "<objectmarker.st>m</objectmarker.st><hashkey.st>objectname</hashkey.st>"
        "<datatype.st>wstring</datatype.st><value.st>leo</value.st>");
    ASSERT_NE(rename, nullptr);
    EXPECT_TRUE(rename->Execute());
    EXPECT_EQ(first->GetVariable<WString>(OBJECTNAME), WString(u"Leo the Lion"));
    const GameObjectPtr second = Lion(2, u"m", "big");
    Put<WString>(*second, "objectname", WString());
    // The same command runs a second time on a lion added after the first run. It must write the
    // full text again, whatever the first run did to the command's own value.
    EXPECT_TRUE(rename->Execute());
    EXPECT_EQ(second->GetVariable<WString>(OBJECTNAME), WString(u"Leo the Lion"));

    auto highlight = LoadCommand<ObjectSetParameter>(
        "<objectmarker.st>m</objectmarker.st><hashkey.st>questhighlight</hashkey.st>"
        "<datatype.st>bool</datatype.st><value.st>1</value.st>");
    ASSERT_NE(highlight, nullptr);
    EXPECT_TRUE(highlight->Execute());
    EXPECT_TRUE(first->GetFlag(QUESTHIGHLIGHT));
    // Two lions carry the marker, and two requests are expected although the second was never
    // given the highlight variable.
    EXPECT_EQ(panels.radarMaps, 2);
}

TEST_F(ObjectParameterCommandsTest, ADiseaseSetByAQuestIsAnnounced)
{
    const GameObjectPtr lion = Lion(1, u"m", "big");
    // The variable is created first so that the command has something to set; the other lions in
    // these tests have none.
    Put<String>(*lion, "disease", "");
    auto infect = LoadCommand<ObjectSetParameter>(
        "<objectmarker.st>m</objectmarker.st><hashkey.st>disease</hashkey.st>"
        "<datatype.st>string</datatype.st><value.st>flu</value.st>");
    ASSERT_NE(infect, nullptr);
    EXPECT_TRUE(infect->Execute());
    EXPECT_EQ(lion->GetVariable<String>(DISEASE), "flu");
    // The test asks just for some logged message of this kind, so its parameters can change
    // without breaking the check.
    EXPECT_FALSE(services.log.Starting("MessageSystem::PostMessageWithTwoParameters").empty());
}

TEST_F(ObjectParameterCommandsTest, OperationRefusesUnknownDatatypesAndOperators)
{
    const GameObjectPtr lion = Lion(1, u"m", "big");
    // The datatype "string" passes loading and is turned down at execution. The message gives the
    // operator "set" by its number and the datatype by its name.
    auto onText = LoadCommand<ObjectOperation>(
        "<objectmarker.st>m</objectmarker.st><hashkey.st>count</hashkey.st>"
        "<datatype.st>string</datatype.st><operator.st>set</operator.st>");
    ASSERT_NE(onText, nullptr);
    EXPECT_FALSE(onText->Execute());
    EXPECT_TRUE(log.HasConsole("Found no valid operation for operator 5 on datatype string"));
    EXPECT_EQ(Count(lion), 1);

    // The file reader lower-cases values; a document made in memory keeps "Add".
    XMLDocument capital;
    capital.Parameter("hashkey", String("count"));
    capital.Parameter("datatype", String("long"));
    capital.Parameter("operator", String("Add"));
    // The capital letter makes the operator unknown, so creation returns null and the message
    // appears among the debug lines.
    EXPECT_EQ(QuestFactory::CreateCommandOf<ObjectOperation>(&capital), nullptr);
    EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(), "operator Add is not valid!"),
              log.debugs.end());
    // Here the datatype is missing, which already stops the load, unlike the unsuitable datatype
    // above.
    EXPECT_EQ(LoadCommand<ObjectOperation>("<hashkey.st>count</hashkey.st>"
                                           "<operator.st>add</operator.st>"),
              nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load object m_sParameterDatatype"));
}

TEST_F(ObjectParameterCommandsTest, SavedCommandsLoadTheSameTags)
{
    const GameObjectPtr lion = Lion(1, u"m", "big");
    auto original = LoadCommand<ObjectOperation>(
        "<objectmarker.st>m</objectmarker.st><objectname.st>ignored</objectname.st>"
        "<hashkey.st>count</hashkey.st><datatype.st>long</datatype.st>"
        "<value.st>3</value.st><operator.st>multiply</operator.st>");
    ASSERT_NE(original, nullptr);
    XMLDocument saved;
    ASSERT_TRUE(original->Save(&saved));
    String text;
    uint32_t number = 0;
    // With a marker given, the name is left out when saving, and so is a number that was never
    // set. The folder is written even though the original tags had none.
    EXPECT_FALSE(saved.GetParameter(true, "objectname", text));
    EXPECT_FALSE(saved.GetParameter(true, "objectnumber", number));
    EXPECT_TRUE(saved.GetParameter(true, "objectfolder", text));

    ObjectOperation reloaded;
    ASSERT_TRUE(reloaded.Load(&saved));
    // Executing the reloaded command proves that key, datatype, value and operator all survived: 1
    // times 3 gives 3.
    EXPECT_TRUE(reloaded.Execute());
    EXPECT_EQ(Count(lion), 3);
}
} // namespace
