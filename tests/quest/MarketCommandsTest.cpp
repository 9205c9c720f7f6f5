/*
 * Runs the market and user-object quest commands against a real MarketplaceController and checks
 * the offers, level switches and inventory they change. The fixture registers one market object,
 * whose INVENTORYLIST variable holds the ids of everything on offer, and the helpers count by
 * reading that list. Commands are built from tag strings and may be executed several times within
 * a test, so the order of steps matters. Failures show up as null at loading, or as false or a
 * console line from Execute.
 */
#include "CommandParkFixture.h"
#include "ai/CDateImpl.h"
#include "core/MTRand.h"
#include "economy/market/MarketplaceController.h"
#include "quest/commands/market/MarketAddObject.h"
#include "quest/commands/market/MarketOperation.h"
#include "quest/commands/market/MarketSetDisposal.h"
#include "quest/commands/market/MarketSetEnabled.h"
#include "quest/commands/market/SetLockedParkLevel.h"
#include "quest/commands/object/UserAddObject.h"

#include <string>

namespace {
class MarketCommandsTest : public CommandParkFixture
{
protected:
    MarketCommandsTest()
    {
        // The calendar and the random generator are set up before the controller, and the fixed
        // seed makes each run draw the same numbers.
        EXPECT_TRUE(GLOBALDATE().SetTicksPerDay(10));
        MTRAND().Seed(3);
        controller = new MarketplaceController();
        // The fixture holds this reference for the whole test and gives it back in the destructor,
        // so the raw pointer stays valid in between.
        controller->IncRefCount();
        EXPECT_TRUE(controller->Initialize());
        market = Create(u"market", u"misc");
        controller->AddObjectById(market->id);
        // The switches start as true, so a command that turns one off leaves a visible change.
        services.levelSettings.market = {true, true, true, 1.0f};
    }
    ~MarketCommandsTest() override { controller->DecRefCount(); }

    // The amount is an int, so a test can write a number into the tag that does not fit in 8 bits.
    std::unique_ptr<MarketOperation> Operation(const std::string& category, int amount)
    {
        return LoadCommand<MarketOperation>(
            "<objectname.st>lion</objectname.st><objectfolder.st>animals</objectfolder.st>"
            "<category.st>" +
            category + "</category.st><amount.us>" + std::to_string(amount) + "</amount.us>");
    }
    size_t Offered(std::u16string_view record) const
    {
        size_t count = 0;
        for (const uint32_t id : market->GetVariable<STDvector<uint32_t>>(INVENTORYLIST))
        {
            const GameObjectPtr offer = GAMEOBJECTMANAGER().FindObject(id);
            // An id whose object no longer exists is passed over, so only offers that can still be
            // found are counted.
            count += offer && offer->recordName == record ? 1 : 0;
        }
        return count;
    }
    size_t OfferCount() const
    {
        // This counts ids whatever their record, so 0 means that the list itself is empty.
        return market->GetVariable<STDvector<uint32_t>>(INVENTORYLIST).size();
    }

    MarketplaceController* controller = nullptr;
    GameObjectPtr market;
};

TEST_F(MarketCommandsTest, OperationsPutTakeAwayAndClearTheOffer)
{
    struct Step
    {
        const char* category;
        int amount;
        bool result;
        size_t lions;
    };
    // Only the amount's low 8 bits count; a take-away takes every offer of the record.
    for (const Step& step : {
             // The steps share one market. 256 has low bits of 0, so it puts nothing and fails,
             // and 258 leaves 2. The three lions of the first step stay through the failing steps
             // until a take-away of 1 removes them all, after which the same take-away finds
             // nothing and fails.
             Step{"put", 3, true, 3},
             Step{"put", 256, false, 3},
             Step{"takeaway", 0, false, 3},
             Step{"swap", 1, false, 3},
             Step{"takeaway", 1, true, 0},
             Step{"takeaway", 1, false, 0},
             Step{"put", 258, true, 2},
         })
    {
        const std::string name = std::string(step.category) + " " + std::to_string(step.amount);
        auto command = Operation(step.category, step.amount);
        ASSERT_NE(command, nullptr) << name;
        EXPECT_EQ(command->Execute(), step.result) << name;
        EXPECT_EQ(Offered(u"lion"), step.lions) << name;
    }
    // An amount of 0 makes a take-away fail, but this category accepts it. It clears the two lions
    // left by the last step.
    auto all = Operation("all", 0);
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->Execute());
    EXPECT_EQ(OfferCount(), 0u);
}

TEST_F(MarketCommandsTest, OperationKeepsItsTagsThroughASave)
{
    auto command = Operation("put", 2);
    ASSERT_NE(command, nullptr);
    XMLDocument saved;
    ASSERT_TRUE(command->Save(&saved));
    // The fresh command knows only what the document holds, so two lions on offer prove that
    // category, amount and record were all saved.
    MarketOperation reloaded;
    ASSERT_TRUE(reloaded.Load(&saved));
    EXPECT_TRUE(reloaded.Execute());
    EXPECT_EQ(Offered(u"lion"), 2u);
}

TEST_F(MarketCommandsTest, AddObjectMarksTheNewOffer)
{
    auto plain = LoadCommand<MarketAddObject>("<objectfolder.st>animals</objectfolder.st>"
                                              "<objectname.st>goat</objectname.st>");
    auto marked = LoadCommand<MarketAddObject>("<objectfolder.st>animals</objectfolder.st>"
                                               "<objectname.st>goat</objectname.st>"
                                               "<objectmarker.st>star</objectmarker.st>");
    ASSERT_TRUE(plain && marked);
    // The plain command runs first because the checks below expect goats[0] to be its goat and
    // goats[1] to be the marked one.
    EXPECT_TRUE(plain->Execute());
    EXPECT_TRUE(marked->Execute());
    const std::vector<GameObjectPtr> goats = ObjectsOf(u"goat", u"animals");
    ASSERT_EQ(goats.size(), 2u);
    EXPECT_EQ(Marker(goats[0]), u"");
    EXPECT_EQ(Marker(goats[1]), u"star");
    EXPECT_EQ(Offered(u"goat"), 2u);

    // An object that cannot be created touches nothing.
    FillTheAvatarSlot();
    auto refused = LoadCommand<MarketAddObject>("<objectfolder.st>heroes</objectfolder.st>"
                                                "<objectname.st>hero</objectname.st>");
    ASSERT_NE(refused, nullptr);
    // Failing to create the object makes Execute return false, and the offer keeps just the two
    // goats.
    EXPECT_FALSE(refused->Execute());
    EXPECT_EQ(OfferCount(), 2u);
    EXPECT_TRUE(log.HasConsole("Could not create object (hero/heroes) for the market"));

    // The message names the tag constant, which tells the two missing tags apart.
    EXPECT_EQ(LoadCommand<MarketAddObject>("<objectname.st>goat</objectname.st>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load type c_sObjectFolderTag"));
    EXPECT_EQ(LoadCommand<MarketAddObject>("<objectfolder.st>animals</objectfolder.st>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load type c_sObjectNameTag"));
}

TEST_F(MarketCommandsTest, LevelSwitchesFollowTheirEnabledTag)
{
    // A reference, so the changes made by the commands are seen through it.
    FakeLevelSettings& settings = services.levelSettings;
    auto animals = LoadCommand<MarketSetEnabled>("<enabled.b>0</enabled.b>"
                                                 "<specialtype.st>animal</specialtype.st>");
    auto staff = LoadCommand<MarketSetEnabled>("<enabled.b>0</enabled.b>"
                                               "<specialtype.st>staff</specialtype.st>");
    auto other = LoadCommand<MarketSetEnabled>("<enabled.b>0</enabled.b>"
                                               "<specialtype.st>plant</specialtype.st>");
    auto disposal = LoadCommand<MarketSetDisposal>("<enabled.b>0</enabled.b>");
    auto locked = LoadCommand<SetLockedParkLevel>("<enabled.b>1</enabled.b>");
    ASSERT_TRUE(animals && staff && other && disposal && locked);
    // An unknown type loads and succeeds but switches nothing. It has to run first, since the
    // check after it needs a log without any SetFlag entry.
    EXPECT_TRUE(other->Execute());
    EXPECT_TRUE(services.log.Starting("LevelSettings::SetFlag").empty());
    // Each type has its own switch: turning animals off must leave staff on until the staff
    // command runs.
    EXPECT_TRUE(animals->Execute());
    EXPECT_FALSE(settings.market.animalsEnabled);
    EXPECT_TRUE(settings.market.staffEnabled);
    EXPECT_TRUE(staff->Execute());
    EXPECT_FALSE(settings.market.staffEnabled);
    EXPECT_TRUE(disposal->Execute());
    EXPECT_FALSE(settings.market.disposalEnabled);
    EXPECT_TRUE(locked->Execute());
    EXPECT_TRUE(settings.parkLevelLocked);

    // Another tag does not stand in for the enabled tag, so this fails to load.
    EXPECT_EQ(LoadCommand<SetLockedParkLevel>("<onload.b>0</onload.b>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load enabled parameter"));
    EXPECT_EQ(LoadCommand<MarketSetEnabled>("<enabled.b>1</enabled.b>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load type m_sSpecialType"));
}

TEST_F(MarketCommandsTest, UserAddObjectMovesTheMarkedObjectIntoTheInventory)
{
    const GameObjectPtr statue = Create(u"statue", u"misc");
    statue->GetVariable<WString>(OBJECTMARKER) = u"prize";
    auto command = LoadCommand<UserAddObject>("<objectfolder.st>misc</objectfolder.st>"
                                              "<objectmarker.st>prize</objectmarker.st>");
    auto nobody = LoadCommand<UserAddObject>("<objectfolder.st>misc</objectfolder.st>"
                                             "<objectmarker.st>ghost</objectmarker.st>");
    ASSERT_TRUE(command && nobody);
    // There is no avatar yet, so the command fails. The same command succeeds further down, which
    // shows that the user is looked up at each Execute.
    EXPECT_FALSE(command->Execute());
    MakeAvatar();
    EXPECT_FALSE(nobody->Execute());
    EXPECT_TRUE(log.HasConsole("Could not find object with given marker."));

    // An inactive object stays in the park.
    AppGameObject::DeactivateObject(statue, true);
    // The marked object is found but inactive, so the command reports success without moving it. A
    // true result therefore does not prove that something was added.
    EXPECT_TRUE(command->Execute());
    EXPECT_TRUE(services.inventory.items[900].empty());

    AppGameObject::ActivateObject(statue, true);
    // The statue is put in focus to show that moving it into the inventory also takes it out of
    // focus, besides making it inactive.
    services.focus.focused = {statue->id};
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(services.inventory.items[900], std::vector<uint32_t>{statue->id});
    EXPECT_FALSE(AppGameObject::IsObjectActive(statue));
    EXPECT_TRUE(services.focus.focused.empty());

    // The move above made the statue inactive. Without this line the command would take the path
    // for inactive objects and return true, and the refusal would never be reached.
    AppGameObject::ActivateObject(statue, true);
    services.inventory.addResult = false;
    EXPECT_FALSE(command->Execute());
    EXPECT_TRUE(log.HasConsole("Could not add object to user's inventory."));

    EXPECT_EQ(LoadCommand<UserAddObject>("<objectfolder.st>misc</objectfolder.st>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load type c_sObjectMarkerTag"));
}
} // namespace
