/*
 * Runs the ObjectCreate command with different tags and checks where the new objects end up: in
 * the park, in an inventory, with the user, or removed again. The record's kind and the optional
 * tags choose the path, and the fakes in services decide whether the receiver accepts the object.
 * Objects are counted by record and folder after each Execute, so one that is created and then
 * refused must leave no trace.
 */
#include "quest/commands/object/ObjectCreate.h"
#include "CommandParkFixture.h"

#include <string>

namespace {
class ObjectCreateTest : public CommandParkFixture
{
protected:
    static std::string Of(const std::string& record, const std::string& folder)
    {
        return "<objectname.st>" + record + "</objectname.st><objectfolder.st>" + folder +
               "</objectfolder.st>";
    }
    // The log's console entries that start with the text.
    size_t ConsoleStarting(const std::string& text) const
    {
        size_t count = 0;
        for (const std::string& entry : log.console)
        {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix without scanning the rest of the entry.
            count += entry.rfind(text, 0) == 0 ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ObjectCreateTest, TheMarkerMovesFromItsHoldersToTheNewObjects)
{
    const GameObjectPtr first = Create(u"statue", u"misc");
    const GameObjectPtr second = Create(u"statue", u"misc");
    // Both old statues carry the marker beforehand, so the command has to clear every holder and
    // not just the first it finds.
    first->GetVariable<WString>(OBJECTMARKER) = u"hero";
    second->GetVariable<WString>(OBJECTMARKER) = u"hero";
    auto command =
        LoadCommand<ObjectCreate>(Of("statue", "misc") + "<objectmarker.st>hero</objectmarker.st>"
                                                         "<objectnumber.ul>3</objectnumber.ul>");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->Execute());
    EXPECT_TRUE(Marker(first).empty());
    EXPECT_TRUE(Marker(second).empty());
    EXPECT_EQ(ConsoleStarting("Unmarked [" + std::to_string(first->id) + "]"), 1u);
    EXPECT_EQ(ConsoleStarting("Unmarked [" + std::to_string(second->id) + "]"), 1u);
    const std::vector<GameObjectPtr> statues = ObjectsOf(u"statue", u"misc");
    // Two old statues and three new ones. The loop starts at 2 because the old ones come first in
    // the list.
    ASSERT_EQ(statues.size(), 5u);
    for (size_t i = 2; i < statues.size(); ++i)
    {
        EXPECT_EQ(Marker(statues[i]), u"hero");
        EXPECT_TRUE(AppGameObject::IsObjectActive(statues[i]));
    }
    // Without an inventory tag, these statues stay active in the park and no user's inventory is
    // touched.
    EXPECT_TRUE(services.inventory.items.empty());
}

TEST_F(ObjectCreateTest, IntoTheInventoryOnlyOneObjectIsMade)
{
    MakeAvatar();
    // The count of 3 is overruled by the inventory tag: one statue is made, and it is inactive
    // because it is carried.
    auto command = LoadCommand<ObjectCreate>(Of("statue", "misc") +
                                             "<objectnumber.ul>3</objectnumber.ul>"
                                             "<addtouserinventory.b>1</addtouserinventory.b>");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->Execute());
    const std::vector<GameObjectPtr> statues = ObjectsOf(u"statue", u"misc");
    ASSERT_EQ(statues.size(), 1u);
    EXPECT_FALSE(AppGameObject::IsObjectActive(statues.front()));
    EXPECT_EQ(services.inventory.items[900], std::vector<uint32_t>{statues.front()->id});

    // When the inventory was asked for by tag, a refusal makes Execute return false. The refused
    // brush and lions in the next test still give true.
    services.inventory.addResult = false;
    EXPECT_FALSE(command->Execute());
    EXPECT_TRUE(log.HasConsole("Could not add object to user's inventory."));
}

TEST_F(ObjectCreateTest, ItemsGoToTheInventoryAndRefusedObjectsAreRemoved)
{
    // Without an avatar the inventory is asked for owner 0.
    auto brush = LoadCommand<ObjectCreate>(Of("brush", "tools"));
    // No inventory tag is needed here: the brush goes to the inventory because of the kind of
    // object it is.
    ASSERT_NE(brush, nullptr);
    EXPECT_TRUE(brush->Execute());
    ASSERT_EQ(ObjectsOf(u"brush", u"tools").size(), 1u);
    EXPECT_EQ(services.inventory.items[0],
              std::vector<uint32_t>{ObjectsOf(u"brush", u"tools")[0]->id});

    // The next brush is created, refused and destroyed, so the count stays at the one made before.
    services.inventory.canAdd = false;
    EXPECT_TRUE(brush->Execute());
    EXPECT_EQ(ObjectsOf(u"brush", u"tools").size(), 1u);
    EXPECT_TRUE(log.HasConsole("Item (brush/tools) could not be added to user, destroying"));

    services.users.addAnimalResult = false;
    auto lions =
        LoadCommand<ObjectCreate>(Of("lion", "animals") + "<adduser.b>1</adduser.b>"
                                                          "<objectnumber.ul>2</objectnumber.ul>");
    ASSERT_NE(lions, nullptr);
    EXPECT_TRUE(lions->Execute());
    EXPECT_TRUE(ObjectsOf(u"lion", u"animals").empty());
    // Two lions were asked for but only one was offered: the first refusal ends the loop. ItemGive
    // differs here, as it offers each of its lions.
    EXPECT_EQ(services.log.Starting("UserManager::AddAnimal").size(), 1u);
    EXPECT_TRUE(log.HasConsole("Actor (lion/animals) could not be added to user, destroying"));

    // An unknown record is noticed only in Execute, and even there it counts as success.
    auto missing = LoadCommand<ObjectCreate>(Of("unicorn", "animals"));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->Execute());
}

TEST_F(ObjectCreateTest, AHugeCountFromTheFileIsCapped)
{
    // 4294967295 is the largest unsigned 32-bit value. The message repeats it unchanged, so it was
    // not read as a negative number on the way to the limit.
    auto command = LoadCommand<ObjectCreate>(Of("statue", "misc") +
                                             "<objectnumber.ul>4294967295</objectnumber.ul>");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(ObjectsOf(u"statue", u"misc").size(), 1000u);
    EXPECT_TRUE(log.HasConsole("Object count 4294967295 limited to 1000"));
}

TEST_F(ObjectCreateTest, SavedAndLoadedItKeepsItsOptions)
{
    auto command = LoadCommand<ObjectCreate>(Of("lion", "animals") +
                                             "<adduser.b>1</adduser.b>"
                                             "<entrancemarker.st>gate</entrancemarker.st>");
    ASSERT_NE(command, nullptr);
    XMLDocument saved;
    ASSERT_TRUE(command->Save(&saved));
    // The saved document is read directly, because these options could not be seen from the
    // reloaded command. Both variables start with other values, so a read that did nothing would
    // be noticed.
    String entrance;
    bool addUser = false;
    EXPECT_TRUE(saved.GetParameter(true, "entrancemarker", entrance));
    EXPECT_TRUE(saved.GetParameter(true, "adduser", addUser));
    EXPECT_EQ(entrance, "gate");
    EXPECT_TRUE(addUser);
    ObjectCreate reloaded;
    EXPECT_TRUE(reloaded.Load(&saved));

    // The folder alone is not enough: without an object name the command does not load.
    EXPECT_EQ(LoadCommand<ObjectCreate>("<objectfolder.st>animals</objectfolder.st>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load object name"));
}
} // namespace
