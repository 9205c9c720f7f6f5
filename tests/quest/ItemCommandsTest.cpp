/*
 * Runs the item quest commands, built from tag strings, against a faked park and checks the
 * objects, inventory entries and log lines they leave behind. LoadCommand yields null when a
 * required tag is missing, so the tests separate failures at loading from failures in Execute.
 * MakeAvatar supplies user 900, who receives or wears the items, and its place before or after
 * Execute decides which path runs. The fakes in services keep their state for the whole test, so
 * later steps build on what earlier ones left.
 */
#include "CommandParkFixture.h"
#include "economy/items/Inventory.h"
#include "park/ParkServices.h"
#include "quest/commands/items/ItemEquip.h"
#include "quest/commands/items/ItemGive.h"
#include "quest/commands/items/UnlockAchievement.h"
#include "support/InstalledService.h"

#include <set>
#include <string>

namespace {
class ItemCommandsTest : public CommandParkFixture
{
protected:
    // The count is 64 bits wide, so tests can write negative and very large values into the tag
    // just as a file could hold them.
    static std::string Give(const std::string& record, const std::string& folder, int64_t number)
    {
        return "<objectname.st>" + record + "</objectname.st><objectfolder.st>" + folder +
               "</objectfolder.st><objectnumber.l>" + std::to_string(number) + "</objectnumber.l>";
    }
    // The entry is looked up with count first because at() throws for a user who has none. Before
    // the first gift this therefore reads as 0.
    size_t Given() const { return services.inventory.items.count(900) ? Items().size() : 0; }
    const std::vector<uint32_t>& Items() const { return services.inventory.items.at(900); }
};

TEST_F(ItemCommandsTest, GiveCreatesSeparateInactiveItemsInTheInventory)
{
    MakeAvatar();
    auto three = LoadCommand<ItemGive>(Give("brush", "tools", 3));
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->Execute());
    ASSERT_EQ(Given(), 3u);
    const std::vector<GameObjectPtr> brushes = ObjectsOf(u"brush", u"tools");
    ASSERT_EQ(brushes.size(), 3u);
    for (const GameObjectPtr& brush : brushes)
    {
        EXPECT_FALSE(AppGameObject::IsObjectActive(brush));
    }

    // Nothing is given for these, and each still succeeds.
    struct Case
    {
        const char* name;
        std::string tags;
    };
    // All cases share one park. The avatar and the three brushes make 4 objects, so a case that
    // created something and left it behind would raise the count for itself and for those after
    // it.
    for (const Case& none : {
             Case{"count 0", Give("brush", "tools", 0)},
             Case{"negative count", Give("brush", "tools", -2)},
             Case{"no such folder", Give("brush", "attic", 2)},
             Case{"no such record", Give("comb", "tools", 2)},
             Case{"the avatar's own kind", Give("player", "avatar", 2)},
         })
    {
        auto command = LoadCommand<ItemGive>(none.tags);
        ASSERT_NE(command, nullptr) << none.name;
        EXPECT_TRUE(command->Execute()) << none.name;
        EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 4u) << none.name;
    }
    // The command loaded earlier is run again. It notices that the avatar is gone, so the user is
    // looked up on each Execute and not remembered from loading.
    services.users.avatar = nullptr;
    EXPECT_TRUE(three->Execute());
    EXPECT_EQ(Given(), 3u);
}

TEST_F(ItemCommandsTest, RefusedObjectsAreRemovedAgain)
{
    const GameObjectPtr avatar = MakeAvatar();
    // The fake turns down every animal. Two AddAnimal entries for a count of 2 show that a refusal
    // does not stop the loop, and that each refused lion is removed before Execute returns.
    services.users.addAnimalResult = false;
    auto lions = LoadCommand<ItemGive>(Give("lion", "animals", 2));
    ASSERT_NE(lions, nullptr);
    EXPECT_TRUE(lions->Execute());
    EXPECT_EQ(services.log.Starting("UserManager::AddAnimal").size(), 2u);
    EXPECT_TRUE(ObjectsOf(u"lion", u"animals").empty());

    // The real inventory refuses a second unique crown.
    const InstalledService<Inventory, &ParkServices::inventory> inventory;
    auto crown = LoadCommand<ItemGive>(Give("crown", "tools", 1));
    ASSERT_NE(crown, nullptr);
    EXPECT_TRUE(crown->Execute());
    ASSERT_EQ(ObjectsOf(u"crown", u"tools").size(), 1u);
    const uint32_t first = ObjectsOf(u"crown", u"tools").front()->id;
    // The second crown is refused and removed. Comparing ids shows that the crown left in the park
    // is the first one and not a replacement.
    EXPECT_TRUE(crown->Execute());
    ASSERT_EQ(ObjectsOf(u"crown", u"tools").size(), 1u);
    EXPECT_EQ(ObjectsOf(u"crown", u"tools").front()->id, first);
    EXPECT_EQ(avatar->GetVariable<STDvector<uint32_t>>(INVENTORYLIST), STDvector<uint32_t>{first});
}

TEST_F(ItemCommandsTest, AnObjectThatCannotBeCreatedEndsTheGift)
{
    MakeAvatar();
    // This leaves one hero in the park and makes the creation of another fail. The single hero
    // counted below is that one, and the missing AddAnimal entry shows that the command stopped
    // before it offered anything to the user.
    FillTheAvatarSlot();
    auto command = LoadCommand<ItemGive>(Give("hero", "heroes", 3));
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(ObjectsOf(u"hero", u"heroes").size(), 1u);
    EXPECT_TRUE(services.log.Starting("UserManager::AddAnimal").empty());
    EXPECT_EQ(Given(), 0u);
}

TEST_F(ItemCommandsTest, AHugeCountFromTheFileIsCapped)
{
    MakeAvatar();
    // 2147483647 is the largest signed 32-bit value. The loop stops at 1000 items, while the
    // message still names the number that was asked for.
    auto command = LoadCommand<ItemGive>(Give("brush", "tools", 2147483647));
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(Given(), 1000u);
    EXPECT_TRUE(log.HasConsole("Object count 2147483647 limited to 1000"));
}

TEST_F(ItemCommandsTest, GiveKeepsItsTagsThroughASave)
{
    auto command = LoadCommand<ItemGive>(Give("brush", "tools", 4));
    ASSERT_NE(command, nullptr);
    XMLDocument saved;
    ASSERT_TRUE(command->Save(&saved));
    // A fresh command filled only from the saved document must give 4 items, which proves that
    // record, folder and count were all written.
    ItemGive reloaded;
    ASSERT_TRUE(reloaded.Load(&saved));
    MakeAvatar();
    EXPECT_TRUE(reloaded.Execute());
    EXPECT_EQ(Given(), 4u);
    // The count has no default: without its tag the command does not load.
    EXPECT_EQ(LoadCommand<ItemGive>("<objectname.st>brush</objectname.st>"
                                    "<objectfolder.st>tools</objectfolder.st>"),
              nullptr);
}

TEST_F(ItemCommandsTest, EquipPutsOnTheCarriedItemOfTheRecord)
{
    const GameObjectPtr brush = Create(u"brush", u"tools");
    auto equip = LoadCommand<ItemEquip>("<objectname.st>brush</objectname.st>"
                                        "<objectfolder.st>tools</objectfolder.st>");
    ASSERT_NE(equip, nullptr);
    // Without an avatar nothing is done.
    EXPECT_TRUE(equip->Execute());
    MakeAvatar();
    // The avatar exists but carries no brush, and this is the one case here that returns false. A
    // missing avatar and an unknown record both return true.
    EXPECT_FALSE(equip->Execute());
    // The id goes straight into the fake inventory, so the test does not depend on ItemGive.
    services.inventory.items[900] = {brush->id};
    EXPECT_TRUE(equip->Execute());
    // The log was not cleared, so exactly one entry also proves that the two earlier runs never
    // reached EquipItem.
    EXPECT_EQ(services.log.Starting("Inventory::EquipItem"),
              std::vector<std::string>{"Inventory::EquipItem 900 " + std::to_string(brush->id) +
                                       " 0 true true true"});

    auto missing = LoadCommand<ItemEquip>("<objectname.st>comb</objectname.st>"
                                          "<objectfolder.st>tools</objectfolder.st>");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->Execute());
    EXPECT_EQ(LoadCommand<ItemEquip>("<objectfolder.st>tools</objectfolder.st>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load item name"));
}

TEST_F(ItemCommandsTest, AchievementsAreUnlockedOnceAndLockedAgain)
{
    // to_string turns the bool into an int first, so the tag holds 1 or 0 and not a word.
    const auto command = [this](bool unlock, const std::string& record) {
        return LoadCommand<UnlockAchievement>(
            "<unlock.b>" + std::to_string(unlock) + "</unlock.b><objectname.st>" + record +
            "</objectname.st><objectfolder.st>achievements</objectfolder.st>");
    };
    auto unlock = command(true, "gold");
    auto lock = command(false, "gold");
    auto plain = command(true, "plain");
    auto missing = command(true, "silver");
    ASSERT_TRUE(unlock && lock && plain && missing);
    // Locking an achievement that was never unlocked succeeds and leaves the set empty.
    EXPECT_TRUE(lock->Execute());
    EXPECT_TRUE(services.users.achievements.empty());
    EXPECT_TRUE(unlock->Execute());
    EXPECT_TRUE(unlock->Execute());
    EXPECT_EQ(services.users.achievements, std::set<uint16_t>{7});
    // The plain record exists but adds no id, which still counts as success. The silver record is
    // not found and fails, but only in Execute: it loaded without complaint.
    EXPECT_TRUE(plain->Execute());
    EXPECT_FALSE(missing->Execute());
    EXPECT_EQ(services.users.achievements, std::set<uint16_t>{7});
    EXPECT_TRUE(lock->Execute());
    EXPECT_TRUE(services.users.achievements.empty());

    EXPECT_EQ(LoadCommand<UnlockAchievement>("<unlock.b>1</unlock.b>"
                                             "<objectfolder.st>achievements</objectfolder.st>"),
              nullptr);
    EXPECT_TRUE(log.HasConsole("Could not read achievement name"));
    EXPECT_EQ(LoadCommand<UnlockAchievement>("<unlock.b>1</unlock.b>"
                                             "<objectname.st>gold</objectname.st>"),
              nullptr);
    EXPECT_TRUE(log.HasConsole("Could not read achievement folder"));
}
} // namespace
