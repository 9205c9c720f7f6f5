/*
 * Runs two quest commands on a small herd in the global object manager: one removes objects, the
 * other gives an animal a disease. Both are loaded from tag strings and executed. Their effect is
 * then read back from the manager or from the animals' variables. The animals must be registered
 * before a command runs, because the commands find their targets through the manager.
 */
#include "ObjectiveFixture.h"
#include "core/MTRand.h"
#include "objects/Keywords.h"
#include "quest/commands/object/IntroduceDisease.h"
#include "quest/commands/object/ObjectDestroy.h"

namespace {
class ObjectCreationCommandsTest : public ObjectiveFixture
{
protected:
    // The record name is "lion" even for a tiger, so the "kind" variable alone tells the animals
    // apart.
    GameObjectPtr Animal(uint32_t id, const String& kind, bool active = true)
    {
        GameObjectPtr object = Add(id, u"lion", u"animal", active);
        Put<bool>(*object, "animal", true);
        Put<String>(*object, "kind", kind);
        Register(object);
        return object;
    }
    // Null means that the animal has no disease variable, which differs from having one with
    // nothing set.
    static const String* Disease(const GameObjectPtr& object)
    {
        return object->FindVariableQuiet<String>(DISEASE);
    }
};

TEST_F(ObjectCreationCommandsTest, DestroyRemovesOneUnlessANumberIsGiven)
{
    for (uint32_t id = 1; id <= 4; ++id)
    {
        Animal(id, "lion");
    }
    auto one = LoadCommand<ObjectDestroy>("<objectname.st>lion</objectname.st>"
                                          "<objectfolder.st>animal</objectfolder.st>");
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->Execute());
    // Objects go in order of registration: 1 first, leaving 3, then 2 and 3, leaving 4 alone.
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(1));
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 3u);
    auto two = LoadCommand<ObjectDestroy>("<objectname.st>lion</objectname.st>"
                                          "<objectfolder.st>animal</objectfolder.st>"
                                          "<objectnumber.ul>2</objectnumber.ul>");
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->Execute());
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 1u);
    EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(4));
}

TEST_F(ObjectCreationCommandsTest, ADiseaseGoesToOneActiveAnimalOfTheKind)
{
    const GameObjectPtr asleep = Animal(1, "lion", false);
    const GameObjectPtr tiger = Animal(2, "tiger");
    const GameObjectPtr plain = Animal(3, "lion");
    const GameObjectPtr ill = Animal(4, "lion");
    Put<String>(*ill, "disease", "");
    auto command = LoadCommand<IntroduceDisease>("<value.st>flu</value.st>"
                                                 "<objectkind.st>lion</objectkind.st>");
    ASSERT_NE(command, nullptr);
    // The fixed seed makes the draws repeatable, so whether 20 runs reach both candidates cannot
    // vary between test runs.
    MTRAND().Seed(5);
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_TRUE(command->Execute());
    }
    // Both active lions were drawn; the one without the variable was given it.
    ASSERT_NE(Disease(plain), nullptr);
    EXPECT_EQ(*Disease(plain), "flu");
    EXPECT_EQ(*Disease(ill), "flu");
    EXPECT_EQ(Disease(asleep), nullptr);
    EXPECT_EQ(Disease(tiger), nullptr);

    XMLDocument saved;
    ASSERT_TRUE(command->Save(&saved));
    IntroduceDisease reloaded;
    ASSERT_TRUE(reloaded.Load(&saved));
    String kind;
    EXPECT_TRUE(saved.GetParameter(true, "objectkind", kind));
    EXPECT_EQ(kind, "lion");

    // Finding no animal of the kind still counts as success, whereas a missing objectkind already
    // makes the load fail.
    auto none = LoadCommand<IntroduceDisease>("<objectkind.st>zebra</objectkind.st>");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->Execute());
    EXPECT_EQ(LoadCommand<IntroduceDisease>("<value.st>flu</value.st>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load objectkind"));
}
} // namespace
