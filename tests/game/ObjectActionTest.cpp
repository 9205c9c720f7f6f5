/*
 * Checks which objects a player may select, where portals lead, and what the screens are told when
 * a selection changes. ObjectAction gets its surroundings through callbacks: one supplies the
 * current context, one receives location changes, and a set of hooks reports selections. The
 * fixture installs recorders for these and removes them afterwards, because they are shared
 * between tests. Most checks therefore compare a return value with the recorded calls, including
 * that a refused action reports nothing.
 */
#include "game/ObjectAction.h"

#include "ParkFileFixture.h"
#include "buildmode/BuildSystemImpl.h"
#include "core/ApplicationFlags.h"
#include "graphics/CFocusSystemImpl.h"
#include "objects/Keywords.h"

#include <string>
#include <tuple>
#include <vector>

namespace {
// Gives the object the variable with the value, whether it had it or not.
template <typename T> T& Give(const GameObjectPtr& object, const char* name, T value)
{
    // The variable is added only when missing, but the value is assigned in both cases, so one
    // inherited from the record is overwritten. The returned reference points at the stored value,
    // and the portal test uses it to change a list later.
    const HashKey key = HashKeyCache::LookupOrAdd(name);
    if (!object->HasVariable<T>(key))
    {
        object->AddVariable<T>(name, value);
    }
    T& stored = object->GetVariable<T>(key);
    stored = std::move(value);
    return stored;
}

class ObjectActionTest : public ParkFileFixture
{
protected:
    ObjectActionTest()
    {
        m_previous = ApplicationFlags::s_application;
        ApplicationFlags::s_application = &application;
        ObjectAction::SetLocationChange(
            [this](const WString& location, const String& state, uint32_t portal) {
                changes.emplace_back(WideToNarrow(location), state, portal);
            });
    }
    // The location callback and the hooks hold a pointer to this fixture, and s_application points
    // at one of its members. They have to be taken back before the fixture is gone.
    ~ObjectActionTest() override
    {
        ApplicationFlags::s_application = m_previous;
        ObjectAction::SetLocationChange(nullptr);
        ObjectAction::SetContextSource(nullptr);
        ObjectAction::SetSelectionHooks({});
    }
    // Records what the hooks of the screens are told.
    void RecordHooks()
    {
        // The three hooks write into one list, so a test can check the order between them and not
        // only that each was called.
        ObjectAction::SetSelectionHooks({
            [this](uint32_t id) { hooks.push_back("selected " + std::to_string(id)); },
            [this](bool quiet) { hooks.push_back(quiet ? "cleared quietly" : "cleared"); },
            [this](int32_t cell) { hooks.push_back("cell " + std::to_string(cell)); },
        });
    }
    void InState(const char* state)
    {
        // The pointer is captured, not the text, so the argument has to outlive the context
        // source. The callers pass literals.
        ObjectAction::SetContextSource([state] {
            ObjectAction::SelectionContext context;
            context.inLocationState = true;
            context.stateName = state;
            return context;
        });
    }

    ApplicationFlags application;
    std::vector<std::tuple<std::string, String, uint32_t>> changes;
    std::vector<std::string> hooks;

private:
    ApplicationFlags* m_previous = nullptr;
};

TEST_F(ObjectActionTest, WhatMayBeSelected)
{
    const GameObjectPtr bench = Make(u"bench", u"deco");
    const GameObjectPtr flower = Make(u"flower", u"deco");
    const GameObjectPtr trap = Make(u"flower", u"deco");
    Give<bool>(trap, "trap", true);
    const GameObjectPtr visitor = Make(u"visitor", u"people");
    const GameObjectPtr avatar = Make(u"visitor", u"people");
    const GameObjectPtr building = Make(u"bench", u"deco");
    Give<bool>(building, "building", true);

    using Context = ObjectAction::SelectionContext;
    // The base for the other contexts: no editor dialog, inside a location state, outdoors, flag
    // set. Each of the others is a copy with one or two fields changed, which shows what a
    // differing answer depends on.
    const Context outdoor{false, true, "outdoor", avatar->id, true};
    Context editor = outdoor;
    editor.editorDialogOpen = true;
    // Both fields change on purpose of the first bench case: an open editor dialog allows the
    // selection even outside a location state.
    editor.inLocationState = false;
    Context mainMenu = outdoor;
    mainMenu.inLocationState = false;
    Context stabling = outdoor;
    stabling.stateName = "stabling";
    Context test = outdoor;
    test.stateName = "jyq3test";
    Context flagClear = outdoor;
    flagClear.applicationFlag = false;
    struct Case
    {
        const char* what;
        const GameObject* object;
        const Context& context;
        bool selectable;
    };
    // The same object gets different answers by context. The bench is refused outdoors but allowed
    // in the test state and in the editor, the avatar is refused outdoors only because its id is
    // the player's, and the flower becomes selectable once the flag is clear.
    const Case cases[] = {
        {"nothing", nullptr, editor, false},
        {"bench while an editor dialog is open", bench.Get(), editor, true},
        {"visitor outside a location state", visitor.Get(), mainMenu, false},
        {"visitor in the stables", visitor.Get(), stabling, false},
        {"visitor outdoors", visitor.Get(), outdoor, true},
        {"the player's avatar", avatar.Get(), outdoor, false},
        {"the player's avatar in the test state", avatar.Get(), test, true},
        {"a bench in the test state", bench.Get(), test, true},
        {"a bench outdoors", bench.Get(), outdoor, false},
        {"a building", building.Get(), outdoor, true},
        {"a plant without emitter target or trap", flower.Get(), outdoor, false},
        {"a trap plant", trap.Get(), outdoor, true},
        {"a plant while the flag is clear", flower.Get(), flagClear, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ObjectAction::IsSelectable(c.object, c.context), c.selectable) << c.what;
    }

    // Without the game's context nothing is selectable.
    EXPECT_FALSE(ObjectAction::IsSelectable(visitor));
    // The form without a context argument asks this source on each call, so the answer turns from
    // false to true once it is set.
    ObjectAction::SetContextSource([&] { return outdoor; });
    EXPECT_TRUE(ObjectAction::IsSelectable(visitor));
}

TEST_F(ObjectActionTest, PortalsLeadToTheirFirstTarget)
{
    const GameObjectPtr door = Make(u"bench", u"deco");
    Give<bool>(door, "portal", true);
    Give<String>(door, "targetlocation", String("Levels\\Stables.loc"));
    Give<String>(door, "targetstate", String("stabling"));
    EXPECT_TRUE(ObjectAction::UsePortal(door));

    const GameObjectPtr multi = Make(u"bench", u"deco");
    Give<bool>(multi, "multitargetportal", true);
    Give(multi, "targetlocationlist", STDvector<String>{"a.loc", "b.loc"});
    // The two lists are paired by index. The first pair, "a.loc" with "outdoor", is used, and the
    // reference is kept so the list can be shortened below.
    auto& states = Give(multi, "targetstatelist", STDvector<String>{"outdoor", "airport"});
    EXPECT_TRUE(ObjectAction::UsePortal(multi));
    const auto expected = std::vector<std::tuple<std::string, String, uint32_t>>{
        {"Levels\\Stables.loc", "stabling", door->id}, {"a.loc", "outdoor", multi->id}};
    EXPECT_EQ(changes, expected);

    // Two locations now face one state. The first pair would still be complete, but the unequal
    // lengths make the whole portal invalid.
    states = {"outdoor"};
    EXPECT_FALSE(ObjectAction::UsePortal(multi));
    EXPECT_TRUE(log.HasError("Invalid data at multitargetportal: [" + std::to_string(multi->id) +
                             "] bench"));

    door->GetVariable<String>(TARGETSTATE) = "";
    EXPECT_FALSE(ObjectAction::UsePortal(door));
    EXPECT_TRUE(HasDebug("Portals need to specify a targetstate!"));

    // Targets from data stay inside the level folders.
    door->GetVariable<String>(TARGETSTATE) = "stabling";
    for (const char* location : {"..\\..\\home\\x.loc", "\\etc\\x.loc", "c:\\x.loc"})
    {
        door->GetVariable<String>(TARGETLOCATION) = location;
        EXPECT_FALSE(ObjectAction::UsePortal(door)) << location;
    }
    // The location service never follows portals.
    door->GetVariable<String>(TARGETLOCATION) = "a.loc";
    application.m_specialFlags = 1 | 4;
    EXPECT_FALSE(ObjectAction::UsePortal(door));
    // Still the two changes from the start: none of the refused uses reached the callback.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ObjectActionTest, OnlySelectableObjectsAreSelectedAndTheScreensHearOfIt)
{
    InState("outdoor");
    RecordHooks();
    const GameObjectPtr bench = Make(u"bench", u"deco");
    const GameObjectPtr visitor = Make(u"visitor", u"people");
    // A refusal comes before anything is changed, so not even the quiet clearing of an old
    // selection may be reported.
    EXPECT_FALSE(ObjectAction::SelectObject(bench->id, false)) << "a bench is not selectable";
    EXPECT_FALSE(ObjectAction::SelectObject(424242, false)) << "no such object";
    EXPECT_TRUE(hooks.empty());

    ASSERT_TRUE(ObjectAction::SelectObject(visitor->id, false));
    EXPECT_EQ(FOCUSSYSTEM().GetFirstSelectedId(), visitor->id);
    // Selecting first clears the old selection quietly and then reports the new id. Screens that
    // follow the hooks depend on this order, since a clear arriving last would wipe the new
    // selection.
    EXPECT_EQ(hooks, (std::vector<std::string>{"cleared quietly",
                                               "selected " + std::to_string(visitor->id)}));

    hooks.clear();
    EXPECT_TRUE(ObjectAction::Deselect(false));
    EXPECT_TRUE(FOCUSSYSTEM().GetFocusList().empty());
    EXPECT_EQ(hooks, std::vector<std::string>{"cleared"});
}

TEST_F(ObjectActionTest, DeselectingCancelsTheBuildActionExceptInTheDressingRoom)
{
    RecordHooks();
    // The build folder serves as the sign of a running build action: it stays while deselecting is
    // refused and is emptied when it goes through.
    BUILDSYSTEM().SetBuildFolder(u"deco");
    InState("dressingroom");
    EXPECT_FALSE(ObjectAction::Deselect(false));
    EXPECT_EQ(BUILDSYSTEM().GetBuildFolder(), u"deco");
    EXPECT_TRUE(hooks.empty());

    InState("outdoor");
    EXPECT_TRUE(ObjectAction::Deselect(false));
    EXPECT_TRUE(BUILDSYSTEM().GetBuildFolder().empty());
    EXPECT_EQ(hooks, std::vector<std::string>{"cleared"});
}

TEST_F(ObjectActionTest, AGroundClickOutsideTheTerrainTellsTheScreensNoCell)
{
    RecordHooks();
    // The call fails without terrain, but the hook is still told -1, so the screens learn that no
    // cell is selected.
    EXPECT_FALSE(ObjectAction::SelectCell(10.0f, 10.0f)) << "no terrain";
    EXPECT_EQ(hooks, std::vector<std::string>{"cell -1"});
}
} // namespace
