/*
 * Tests what emitters create and when they stop. Adding an emitter to the controller makes it emit
 * at once, as often as its count says; later updates only refill permanent emitters, and the hook
 * called after loading fills the others up to their minimum for the park. Emitted objects are
 * linked to their emitter, so the tests read the result from its list of links. The fakes supply
 * the current location state and the user's animal limit.
 */
#include "controllers/animation/EmitterController.h"
#include "FacilityFixture.h"
#include "core/StringConvert.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
class EmitterControllerTest : public FacilityFixture
{
protected:
    // Emitters take ids of the reserved top range, which the ids of the
    // emitted objects never reach.
    static constexpr uint32_t kFirstEmitter = 0xFFFFE000;

    // The number is added to the first emitter id, so number 2 becomes 0xFFFFE002. The emitter
    // starts with one target, which tests replace when they need another or more than one.
    GameObjectPtr MakeEmitter(uint32_t number, uint32_t count)
    {
        GameObjectPtr emitter = Make(kFirstEmitter + number);
        Set(emitter, "emittertarget", STDvector<String>{"dung"});
        Set(emitter, "emittercount", count);
        Set(emitter, "translation", NiPoint3(400.0f, 400.0f, 0.0f));
        Set(emitter, "rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        Set(emitter, "linkedobjects", STDvector<uint32_t>{});
        return emitter;
    }
    // The records of the objects linked to the emitter.
    static std::vector<std::string> Emitted(GameObjectPtr emitter)
    {
        // The records keep the order of the links. A link whose object no longer exists gives
        // "gone", so that it shows up in a comparison.
        std::vector<std::string> records;
        for (const uint32_t id : emitter->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS))
        {
            const GameObjectPtr born = GAMEOBJECTMANAGER().FindObject(id);
            records.push_back(born ? WideToNarrow(born->recordName).c_str() : "gone");
        }
        return records;
    }

    EmitterController emitters;
};
} // namespace

TEST_F(EmitterControllerTest, AddingEmitsEmitterCountTimesAndUpdatesKeepTheCount)
{
    // Even a permanent emitter creates nothing with a count of 0, neither when it is added nor
    // when it is updated.
    GameObjectPtr none = MakeEmitter(1, 0);
    Set(none, "emitterpermanent", true);
    emitters.AddObject(none);
    emitters.Update(none);
    EXPECT_TRUE(Emitted(none).empty()) << "EMITTERCOUNT 0 emits nothing";

    GameObjectPtr two = MakeEmitter(2, 2);
    emitters.AddObject(two);
    // The test stops here if nothing was emitted, since the next statement reads the first link.
    ASSERT_EQ(Emitted(two), (std::vector<std::string>{"dung", "dung"}));
    const GameObjectPtr born =
        GAMEOBJECTMANAGER().FindObject(two->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS)[0]);
    // A permanent emitter tops up what goes away, and no more.
    Set(two, "emitterpermanent", true);
    // Both objects still exist, so this update has nothing to replace.
    emitters.Update(two);
    EXPECT_EQ(Emitted(two).size(), 2u);
    AppGameObject::RemoveObject(born->id, false, 0, true);
    // One of the two is left, so exactly one is emitted to get back to the count.
    emitters.Update(two);
    EXPECT_EQ(emitters.CountEmitted(two), 2u);
}

TEST_F(EmitterControllerTest, TheStateListChoosesTheTargetAndTheFolderListIsOptional)
{
    fakes.locationStates.currentState = "stabling";
    GameObjectPtr emitter = MakeEmitter(1, 1);
    Set(emitter, "emittertarget", STDvector<String>{"lamb", "dung"});
    // States and targets go together by index: stabling is the second state, so the second target,
    // dung, is emitted.
    Set(emitter, "emitterstate", STDvector<String>{"outdoor", "stabling"});
    emitters.AddObject(emitter);
    EXPECT_EQ(Emitted(emitter), (std::vector<std::string>{"dung"}));

    // Without EMITTERFOLDER the emitter's own folder serves every entry.
    fakes.locationStates.currentState = "outdoor";
    GameObjectPtr lambs = MakeEmitter(3, 1);
    Set(lambs, "emittertarget", STDvector<String>{"lamb", "dung"});
    Set(lambs, "emitterstate", STDvector<String>{"outdoor", "stabling"});
    emitters.AddObject(lambs);
    EXPECT_EQ(Emitted(lambs), (std::vector<std::string>{"lamb"}));

    fakes.locationStates.currentState = "training";
    GameObjectPtr unlisted = MakeEmitter(4, 1);
    // The current state is not in the list. The emitter does have a target, but no entry selects
    // it, so nothing is emitted.
    Set(unlisted, "emitterstate", STDvector<String>{"outdoor"});
    emitters.AddObject(unlisted);
    EXPECT_TRUE(Emitted(unlisted).empty());
}

TEST_F(EmitterControllerTest, ANonPermanentEmitterFillsItsKindUpToTheParkMinimum)
{
    GameObjectPtr first = MakeEmitter(1, 3);
    Set(first, "chanceemission", 0.0f); // only the minimum makes it emit
    // The minimum is below the emitter's count of 3, so the result shows which of the two limits
    // the filling.
    Set(first, "emitterglobalmin", uint32_t{2});
    emitters.AddObject(first);
    ASSERT_TRUE(Emitted(first).empty());
    emitters.Update(first);
    EXPECT_TRUE(Emitted(first).empty()) << "an update of a non-permanent emitter does nothing";
    // After a load the emitters top their kind up, whatever the chance: the
    // game's loading calls the AI adapter's hook.
    ASSERT_TRUE(appAI.Initialize());
    // Read only after the adapter has been initialized, as that puts it into this slot.
    AfterLoadLink* afterLoad = PARKSERVICES().afterLoad;
    ASSERT_NE(afterLoad, nullptr);
    // The hook works on the controller held by the AI system and not on the fixture's own, so the
    // emitter has to be added there too.
    AISYSTEM().GetController(EmitterController::kKind)->AddObjectById(kFirstEmitter + 1);
    // Filling counts what already exists: three loads leave 2 objects, not 6.
    for (int load = 0; load < 3; ++load)
    {
        afterLoad->FillAfterLoad();
    }
    EXPECT_EQ(Emitted(first).size(), 2u);
}

TEST_F(EmitterControllerTest, BadSettingsAreReported)
{
    GameObjectPtr emitter = MakeEmitter(1, 1);
    Set(emitter, "emitterglobalmin", uint32_t{5});
    // The minimum of 5 cannot be met under a maximum of 3. Together with the missing target this
    // gives one emitter two faults, and a single call has to report both.
    Set(emitter, "emitterglobalmax", uint32_t{3});
    emitter->RemoveVariable<STDvector<String>>(EMITTERTARGET);
    emitters.AddObject(emitter);
    EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(),
                        "Inconsistency: Min (5) > Max (3) @ plain\\actor"),
              log.debugs.end());
    EXPECT_TRUE(log.HasConsole("Emitter plain has no target defined"));
    EXPECT_TRUE(Emitted(emitter).empty());
}

TEST_F(EmitterControllerTest, AnimalsAreNotEmittedPastTheUsersLimit)
{
    // The avatar takes an id from the reserved range as well, away from those of the emitted
    // objects.
    fakes.users.avatar = Make(kFirstEmitter + 50);
    fakes.users.animalLimit = 3;
    // A count equal to the limit already blocks the emission; with 2 of 3 there is room for one
    // lamb.
    fakes.users.avatarAnimalCount = 3;
    GameObjectPtr emitter = MakeEmitter(1, 1);
    Set(emitter, "emittertarget", STDvector<String>{"lamb"});
    emitters.AddObject(emitter);
    EXPECT_TRUE(Emitted(emitter).empty());
    EXPECT_TRUE(log.HasConsole(
        "Emitter plain can't emit any more objects, maximum of user animals is reached"));
    fakes.users.avatarAnimalCount = 2;
    // Adding the same emitter a second time makes it emit again, now under the new count.
    emitters.AddObject(emitter);
    EXPECT_EQ(Emitted(emitter), (std::vector<std::string>{"lamb"}));
}

TEST_F(EmitterControllerTest, AHugeCountIsHeldToAThousandAttempts)
{
    GameObjectPtr emitter = MakeEmitter(1, 0xFFFFFFFF);
    // The count is first held to 1000 attempts, and the maximum then ends the emission after 3
    // objects. The log still names the count that was asked for.
    Set(emitter, "emittermax", uint32_t{3});
    emitters.AddObject(emitter);
    EXPECT_EQ(Emitted(emitter).size(), 3u);
    EXPECT_TRUE(log.HasConsole("Emitter plain count 4294967295 held to 1000"));
}

TEST_F(EmitterControllerTest, AChanceAboveOneCountsAsOne)
{
    // With 20 attempts a wrong chance hardly goes unnoticed: at 0.5 all of them would succeed
    // about once in a million runs.
    GameObjectPtr emitter = MakeEmitter(1, 20);
    Set(emitter, "chanceemission", 5.0f);
    emitters.AddObject(emitter);
    EXPECT_EQ(Emitted(emitter).size(), 20u);
    GameObjectPtr never = MakeEmitter(2, 20);
    // At the other end, a chance below zero works like zero and none of the 20 attempts succeeds.
    Set(never, "chanceemission", -1.0f);
    emitters.AddObject(never);
    EXPECT_TRUE(Emitted(never).empty());
}
