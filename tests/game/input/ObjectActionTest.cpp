/*
 * Drives ObjectAction's static functions for selecting, deselecting, using portals and clicking
 * the ground, and checks both what they return and whom they tell. The fixture installs a focus
 * system and a build system, and hands ObjectAction a context source, selection hooks and a
 * location callback that write into plain vectors. A test sets the game state with InState, makes
 * objects, calls ObjectAction and compares those vectors, so the order of the notifications is
 * checked too. These links and callbacks are global, so the fixtures' destructors take them back
 * before the members they point to are destroyed.
 */
#include "game/input/ObjectAction.h"

#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "core/ApplicationFlags.h"
#include "game/ParkFileFixture.h"
#include "game/camera/DirectCameraControllerImpl.h"
#include "game/input/BuildToolsLink.h"
#include "game/input/ObjectBrowserLink.h"
#include "game/links/BuildModeGraphics.h"
#include "game/links/GameServices.h"
#include "graphics/focus/CFocusSystemImpl.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "park/ParkServices.h"
#include "support/FakeParkServices.h"
#include "support/InstalledCameraController.h"
#include "support/InstalledService.h"
#include "support/MasterCameraLink.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {
// Gives the object the variable with the value, whether it had it or not.
template <typename T> T& Give(const GameObjectPtr& object, const char* name, T value)
{
    const HashKey key = HashKeyCache::LookupOrAdd(name);
    if (!object->HasVariable<T>(key))
    {
        // The value is copied here and not moved, because the assignment below still needs it.
        // That assignment is what overwrites a variable the object already had.
        object->AddVariable<T>(name, value);
    }
    // The reference leads to the value stored in the object, so a caller can keep it and change
    // the variable later, as PortalsLeadToTheirFirstTarget does with its state list.
    T& stored = object->GetVariable<T>(key);
    stored = std::move(value);
    return stored;
}

// The game's focus display, with the selection's texture and arrow colour heard on their way.
class HeardFocus final : public BuildModeGraphics
{
public:
    // Records the call and then passes it on, so the base class still does its work. The texture
    // name is copied into a WString because a string view does not own its characters.
    void SetFocusTexture(std::u16string_view texture, bool square) override
    {
        textures.emplace_back(WString(texture), square);
        BuildModeGraphics::SetFocusTexture(texture, square);
    }
    void SetArrowColor(const NiColorA& colour) override
    {
        arrowColours.push_back(colour);
        BuildModeGraphics::SetArrowColor(colour);
    }

    std::vector<std::pair<WString, bool>> textures;
    std::vector<NiColorA> arrowColours;
};

class ObjectActionTest : public ParkFileFixture
{
protected:
    ObjectActionTest()
    {
        // The members are constructed before this body runs, so `focus` and `application` already
        // exist when the global pointers take their addresses.
        BUILDMODESERVICES().focus = &focus;
        m_previous = ApplicationFlags::s_application;
        ApplicationFlags::s_application = &application;
        ObjectAction::SetLocationChange(
            [this](const WString& location, const String& state, uint32_t portal) {
                // Each location change becomes one tuple of location, state and portal id, kept in
                // the order of the calls.
                changes.emplace_back(WideToNarrow(location), state, portal);
            });
    }
    ~ObjectActionTest() override
    {
        // This body runs before the members are destroyed. The callbacks capture `this` and write
        // into `changes` and `hooks`, so left in place they would reach into a dead fixture during
        // the next test.
        ApplicationFlags::s_application = m_previous;
        ObjectAction::SetLocationChange(nullptr);
        ObjectAction::SetContextSource(nullptr);
        ObjectAction::SetSelectionHooks({});
        BUILDMODESERVICES().focus = nullptr;
    }
    // Records what the hooks of the screens are told.
    void RecordHooks()
    {
        // The hooks are given by position, so their order here matters: selected, cleared, ground
        // cell, about to select. All four write into one list, which makes the order between them
        // visible to the tests.
        ObjectAction::SetSelectionHooks({
            [this](uint32_t id) { hooks.push_back("selected " + std::to_string(id)); },
            [this](bool quiet) { hooks.push_back(quiet ? "cleared quietly" : "cleared"); },
            [this](int32_t cell) { hooks.push_back("cell " + std::to_string(cell)); },
            [this] { hooks.push_back("selecting"); },
        });
    }
    void InState(const char* state, bool developer = false, uint32_t avatar = 0)
    {
        // The context is built anew from the captured values whenever it is asked for. `state` is
        // captured as a pointer, so it must be a string that outlives this call, such as the
        // literals the tests pass.
        ObjectAction::SetContextSource([state, developer, avatar] {
            ObjectAction::SelectionContext context;
            context.inLocationState = true;
            context.stateName = state;
            context.developerMode = developer;
            context.avatarId = avatar;
            return context;
        });
    }

    InstalledService<CFocusSystemImpl, &ParkServices::focus> display;
    InstalledService<BuildSystemImpl, &ParkServices::build> build;
    HeardFocus focus;
    InstalledCameraController controller;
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
    const Context outdoor{false, true, "outdoor", avatar->id, true};
    // Each variant copies `outdoor` and changes one or two fields, so a different answer for the
    // same object comes from those fields alone. The bench shows it: it is refused outdoors but
    // accepted with an editor dialog open, although `editor` is outside a location state as well.
    Context editor = outdoor;
    editor.editorDialogOpen = true;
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
        // A raw pointer and a reference are enough here, since the objects and contexts above live
        // longer than the table. A null object is a valid question and must give false.
        const GameObject* object;
        const Context& context;
        bool selectable;
    };
    // Rows for the same object belong together. The avatar is refused outdoors but accepted in
    // "jyq3test", and the flower is refused outdoors until it is a trap or the application flag is
    // clear.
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
    // The source refers to the local `outdoor`, so it is good only until the test body ends; the
    // fixture's destructor then removes it.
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
    // The reference is kept so that the list can be shortened below without looking the variable
    // up again.
    auto& states = Give(multi, "targetstatelist", STDvector<String>{"outdoor", "airport"});
    EXPECT_TRUE(ObjectAction::UsePortal(multi));
    // Entry 0 of both lists is taken together, "a.loc" with "outdoor", and the second pair is
    // ignored. The last element is the id of the portal that was used.
    const auto expected = std::vector<std::tuple<std::string, String, uint32_t>>{
        {"Levels\\Stables.loc", "stabling", door->id}, {"a.loc", "outdoor", multi->id}};
    EXPECT_EQ(changes, expected);

    // Now two locations stand against one state. The portal is refused although its first pair is
    // still complete, so the lengths of the lists must agree before any target is used.
    states = {"outdoor"};
    EXPECT_FALSE(ObjectAction::UsePortal(multi));
    EXPECT_TRUE(log.HasError("Invalid data at multitargetportal: [" + std::to_string(multi->id) +
                             "] bench"));

    door->GetVariable<String>(TARGETSTATE) = "";
    EXPECT_FALSE(ObjectAction::UsePortal(door));
    // This refusal leaves a debug message, while lists that do not match are logged as an error.
    EXPECT_TRUE(HasDebug("Portals need to specify a targetstate!"));

    // Targets from data stay inside the level folders.
    door->GetVariable<String>(TARGETSTATE) = "stabling";
    // Three ways out of the level folders are tried: climbing with "..", starting at the root and
    // naming a drive. The state is valid again, so the location alone causes each refusal.
    for (const char* location : {"..\\..\\home\\x.loc", "\\etc\\x.loc", "c:\\x.loc"})
    {
        door->GetVariable<String>(TARGETLOCATION) = location;
        EXPECT_FALSE(ObjectAction::UsePortal(door)) << location;
    }
    // The location service never follows portals.
    door->GetVariable<String>(TARGETLOCATION) = "a.loc";
    // Location and state are both valid at this point, so the refusal can come only from the
    // flags.
    application.m_specialFlags = 1 | 4;
    EXPECT_FALSE(ObjectAction::UsePortal(door));
    // These are still the two changes from the start: none of the refused portals reached the
    // callback.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ObjectActionTest, OnlySelectableObjectsAreSelectedAndTheScreensHearOfIt)
{
    InState("outdoor");
    RecordHooks();
    const GameObjectPtr bench = Make(u"bench", u"deco");
    const GameObjectPtr visitor = Make(u"visitor", u"people");
    // Both refusals come before any hook is called, so the screens do not even hear "selecting".
    EXPECT_FALSE(ObjectAction::SelectObject(bench->id, false)) << "a bench is not selectable";
    EXPECT_FALSE(ObjectAction::SelectObject(424242, false)) << "no such object";
    EXPECT_TRUE(hooks.empty());

    ASSERT_TRUE(ObjectAction::SelectObject(visitor->id, false));
    EXPECT_EQ(display.GetFirstSelectedId(), visitor->id);
    // The quiet clear is reported although nothing was selected before, so a screen must cope with
    // being cleared twice.
    EXPECT_EQ(hooks, (std::vector<std::string>{"selecting", "cleared quietly",
                                               "selected " + std::to_string(visitor->id)}));

    hooks.clear();
    EXPECT_TRUE(ObjectAction::Deselect(false));
    EXPECT_TRUE(display.GetFocusList().empty());
    EXPECT_EQ(hooks, std::vector<std::string>{"cleared"});
}

TEST_F(ObjectActionTest, TheSelectedObjectIsTheBuildSystemsFocusUnderTheSelectionSign)
{
    InState("outdoor");
    const GameObjectPtr visitor = Make(u"visitor", u"people");
    const GameObjectPtr ride = Make(u"bench", u"deco");
    Give<bool>(ride, "building", true);
    // The collision radius is what separates the two buildings: with 120 the ride gets the round
    // sign, while the house, which is given none, gets the footprint.
    Give<float>(ride, "collisionradius", 120.0f);
    const GameObjectPtr house = Make(u"bench", u"deco");
    Give<bool>(house, "building", true);
    struct Case
    {
        const char* what;
        GameObjectPtr object;
        bool footprint;
    };
    const Case cases[] = {
        {"an actor gets the round sign", visitor, false},
        {"an object with a collision radius gets the round sign", ride, false},
        {"a building gets a footprint sized to it", house, true},
    };
    // There is no deselect between the rounds, so a focus list with exactly one id also shows that
    // a new selection replaces the one before.
    for (const Case& c : cases)
    {
        focus.textures.clear();
        focus.arrowColours.clear();
        ASSERT_TRUE(ObjectAction::SelectObject(c.object->id, false)) << c.what;
        EXPECT_EQ(display.GetFocusList(), std::vector<uint32_t>{c.object->id}) << c.what;
        EXPECT_TRUE(display.IsHighlightFocused()) << c.what;
        EXPECT_FALSE(display.IsArrowVisible()) << c.what << ": the arrow is the editor's";
        // The last texture counts, since the list may hold others set on the way. The second half
        // of the pair is the `square` argument: false for the round sign, true for the footprint.
        EXPECT_EQ(focus.textures.back(), std::make_pair(WString(u"mselected"), c.footprint))
            << c.what;
        ASSERT_EQ(focus.arrowColours.size(), 1u) << c.what;
        EXPECT_EQ(focus.arrowColours[0], NiColorA(0.0f, 1.0f, 1.0f, 0.6f)) << c.what;
    }

    // Deselecting takes the selection off the build system's focus.
    EXPECT_TRUE(ObjectAction::Deselect(false));
    EXPECT_TRUE(display.GetFocusList().empty());
}

TEST_F(ObjectActionTest, ASelectedObjectShowsItsInfluenceAndOnlyABuildingDrawsItsArea)
{
    ParkCallLog calls;
    FakeAppTerrain terrain(calls);
    AppTerrainLink* const previous = PARKSERVICES().appTerrain;
    // The fake writes its calls into `calls`. It lives only as long as this test body, so the
    // previous link is put back at the end.
    PARKSERVICES().appTerrain = &terrain;
    InState("outdoor");
    const GameObjectPtr heater = Make(u"bench", u"deco");
    Give<bool>(heater, "building", true);
    Give<bool>(heater, "heatradiator", true);
    Give<float>(heater, "influenceradius", 40.0f);
    const GameObjectPtr plain = Make(u"bench", u"deco");
    Give<bool>(plain, "building", true);
    // An animal shows the area of the keeper it is linked to, but draws none.
    const GameObjectPtr animal = Make(u"visitor", u"people");
    Give<bool>(animal, "animal", true);
    Give<float>(animal, "influenceradius", 40.0f);
    const GameObjectPtr keeper = Make(u"visitor", u"people");
    Give<bool>(keeper, "staff", true);
    LinkObjects(keeper, animal);
    struct Case
    {
        const char* what;
        GameObjectPtr object;
        // Applying the influence and drawing its area are expected separately, because the animal
        // has the first without the second.
        bool applied;
        bool drawn;
    };
    const Case cases[] = {
        {"a heat radiator", heater, true, true},
        {"an object without influence", plain, false, false},
        {"an animal with influence", animal, true, false},
    };
    for (const Case& c : cases)
    {
        // Each round starts with an empty log, so an update from the round before cannot satisfy
        // this one.
        calls.Clear();
        ASSERT_TRUE(ObjectAction::SelectObject(c.object->id, false)) << c.what;
        // The line is sought with the id of the selected object itself, for the animal too and not
        // with the id of its keeper.
        EXPECT_EQ(
            calls.Has("AppTerrain::UpdateInfluenceArea " + std::to_string(c.object->id) + " false"),
            c.applied)
            << c.what;
        EXPECT_EQ(display.IsAreaActive(), c.drawn) << c.what;
        ASSERT_TRUE(ObjectAction::Deselect(false)) << c.what;
        EXPECT_FALSE(display.IsAreaActive()) << c.what << ": deselecting ends the area";
    }
    PARKSERVICES().appTerrain = previous;
}

TEST_F(ObjectActionTest, ASelectionGoesOnWhenTheOneBeforeCannotBeCleared)
{
    RecordHooks();
    InState("outdoor");
    const GameObjectPtr dressed = Make(u"visitor", u"people");
    const GameObjectPtr other = Make(u"visitor", u"people");
    ASSERT_TRUE(ObjectAction::SelectObject(dressed->id, false));

    // The dressing room refuses the deselect; the new object is selected all the same.
    InState("dressingroom");
    // The first selection has filled both records, so they are emptied here and what follows
    // belongs to the second selection alone.
    hooks.clear();
    focus.textures.clear();
    EXPECT_TRUE(ObjectAction::SelectObject(other->id, false));
    EXPECT_EQ(display.GetFocusList(), std::vector<uint32_t>{other->id});
    ASSERT_FALSE(focus.textures.empty());
    EXPECT_EQ(focus.textures.back().first, WString(u"mselected"));
    // An ordinary selection has "cleared quietly" between these two lines. It is missing here
    // because a refused deselect tells the screens nothing, and yet the focus list holds just the
    // new object.
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"selecting", "selected " + std::to_string(other->id)}));
}

TEST_F(ObjectActionTest, DeselectingCancelsTheBuildActionExceptInTheDressingRoom)
{
    RecordHooks();
    // The build folder serves as the sign of a build action under way: the refused deselect must
    // leave "deco" in place, and the successful one must empty it.
    build.SetBuildFolder(u"deco");
    InState("dressingroom");
    EXPECT_FALSE(ObjectAction::Deselect(false));
    EXPECT_EQ(build.GetBuildFolder(), u"deco");
    EXPECT_TRUE(hooks.empty());

    InState("outdoor");
    EXPECT_TRUE(ObjectAction::Deselect(false));
    EXPECT_TRUE(build.GetBuildFolder().empty());
    EXPECT_EQ(hooks, std::vector<std::string>{"cleared"});
}

// The developer tools' browser, heard in the hooks' record.
class RecordingBrowser final : public ObjectBrowserLink
{
public:
    // The list is shared with the fixture's hooks and not owned, so browser calls and screen hooks
    // land in one sequence and can be compared in order.
    explicit RecordingBrowser(std::vector<std::string>& calls) : m_calls(calls) {}
    void ShowObject(const GameObjectPtr& object) override
    {
        m_calls.push_back("browser shows " + std::to_string(object->id));
    }
    void ClearSelection() override { m_calls.push_back("browser clears"); }
    bool DeleteSelected() override { return false; }

private:
    std::vector<std::string>& m_calls;
};

// Adds the object browser, the radar map and the dialogs to the base fixture. Its destructor runs
// before the base one, so these links are gone before `browser` and `dialogs` are destroyed.
class ObjectActionToolsTest : public ObjectActionTest
{
protected:
    ObjectActionToolsTest()
    {
        RecordHooks();
        GAMESERVICES().objectBrowser = &browser;
        // Id 0 takes the mark off the map, so a change of selection is heard as "radar 0" followed
        // by the new id.
        GAMESERVICES().markOnRadarMap = [this](uint32_t id) {
            hooks.push_back("radar " + std::to_string(id));
        };
        PARKSERVICES().dialogs = &dialogs;
    }
    ~ObjectActionToolsTest() override
    {
        GAMESERVICES().objectBrowser = nullptr;
        GAMESERVICES().markOnRadarMap = nullptr;
        PARKSERVICES().dialogs = nullptr;
        // The link set by the camera test is a local of that test's body and no longer exists when
        // this destructor runs.
        DirectCameraControllerImpl::SetLink(nullptr);
    }

    // `hooks` belongs to the base class and therefore exists already. `calls` has to stay declared
    // before `dialogs`, which is built from it.
    RecordingBrowser browser{hooks};
    ParkCallLog calls;
    FakeDialogSystem dialogs{calls};
};

TEST_F(ObjectActionToolsTest, TheDeveloperToolsAndTheRadarMapFollowTheSelection)
{
    const GameObjectPtr visitor = Make(u"visitor", u"people");
    const std::string id = std::to_string(visitor->id);
    InState("outdoor", true);
    ASSERT_TRUE(ObjectAction::SelectObject(visitor->id, false));
    // The old selection is taken down completely, browser and radar first and the screens after
    // them, before the new object is shown anywhere. The radar mark of the new object comes last.
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"selecting", "browser clears", "radar 0", "cleared quietly",
                                        "browser shows " + id, "selected " + id, "radar " + id}));

    // A selection that keeps the panels, or one outside developer mode, leaves the browser.
    for (const bool developer : {true, false})
    {
        InState("outdoor", developer);
        hooks.clear();
        ASSERT_TRUE(ObjectAction::SelectObject(visitor->id, developer));
        EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "browser shows " + id), 0) << developer;
    }

    hooks.clear();
    EXPECT_TRUE(ObjectAction::Deselect(false));
    // The loop ended outside developer mode, and still the browser is cleared. Showing an object
    // there depends on the mode, clearing does not.
    EXPECT_EQ(hooks, (std::vector<std::string>{"browser clears", "radar 0", "cleared"}));

    // The way editor shows a selected waypoint.
    const GameObjectPtr waypoint = Make(u"bench", u"deco");
    Give<bool>(waypoint, "waypoint", true);
    ObjectAction::SetContextSource([] {
        ObjectAction::SelectionContext context;
        // The open editor dialog is what makes this bench selectable at all; outdoors a plain
        // bench is refused.
        context.editorDialogOpen = true;
        context.developerMode = true;
        return context;
    });
    ASSERT_TRUE(ObjectAction::SelectObject(waypoint->id, false));
    ASSERT_TRUE(ObjectAction::SelectObject(visitor->id, false));
    // Exactly one line is expected, so selecting the visitor, here or earlier in the test, does
    // not reach the way editor.
    EXPECT_EQ(calls.lines, std::vector<std::string>{"DialogSystemLink::SelectWaypoint " +
                                                    std::to_string(waypoint->id)});
}

TEST_F(ObjectActionToolsTest, TheCameraStopsChasingAnythingButTheAvatar)
{
    const GameObjectPtr visitor = Make(u"visitor", u"people");
    const GameObjectPtr avatar = Make(u"visitor", u"people");
    const GameObjectPtr camera = Make(u"bench", u"deco");
    // The camera is an ordinary bench that gets the chase variables by hand, and the link names it
    // by its id.
    Give<bool>(camera, "chasemode", false);
    Give<uint32_t>(camera, "interactorid", 0);
    Give<String>(camera, "interactornodename", String());
    Give<int32_t>(camera, "interactordiff", 0);
    MasterCameraLink link(camera->id);
    DirectCameraControllerImpl::SetLink(&link);
    InState("outdoor", false, avatar->id);
    // Each step sets the chase up again, because the step before may have ended it and reset the
    // followed id to 0.
    const auto chase = [&](uint32_t id) {
        controller.SetCameraInteractor(id, "");
        controller.SetChaseMode(true);
    };

    chase(avatar->id);
    ASSERT_TRUE(ObjectAction::SelectObject(visitor->id, false));
    EXPECT_TRUE(controller.GetChaseMode()) << "the avatar is followed on";

    chase(visitor->id);
    // The quiet deselect alone leaves the chase running, so when the selection below ends it, that
    // is not owed to the quiet clear a selection makes on its way.
    EXPECT_TRUE(ObjectAction::Deselect(true));
    EXPECT_TRUE(controller.GetChaseMode()) << "a quiet deselect keeps the chase";
    ASSERT_TRUE(ObjectAction::SelectObject(visitor->id, false));
    EXPECT_FALSE(controller.GetChaseMode());
    EXPECT_EQ(controller.GetInteractorId(), 0u);

    chase(visitor->id);
    EXPECT_TRUE(ObjectAction::Deselect(false));
    EXPECT_FALSE(controller.GetChaseMode());
}

TEST_F(ObjectActionTest, DeselectingWhileTheFocusedObjectMovesIsSwallowedOnce)
{
    InState("outdoor");
    RecordHooks();
    // While an object is being moved, the first deselect only switches the pointer from kMoving to
    // kFollowMode and returns false. The second finds no move under way and clears the selection
    // as usual.
    build.SetPointerMode(BuildToolsLink::kMoving);
    EXPECT_FALSE(ObjectAction::Deselect(false));
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(build.GetPointerMode(), BuildSystemImpl::kFollowMode);
    EXPECT_TRUE(ObjectAction::Deselect(false));
    EXPECT_EQ(hooks, std::vector<std::string>{"cleared"});

    // The quiet deselection inside a new selection is no press that ends the move.
    hooks.clear();
    build.SetPointerMode(BuildToolsLink::kMoving);
    // If the quiet call were swallowed as well, selecting a new object during a move would leave
    // the old selection standing.
    EXPECT_TRUE(ObjectAction::Deselect(true));
    EXPECT_EQ(hooks, std::vector<std::string>{"cleared quietly"});
}

TEST_F(ObjectActionTest, AGroundClickOutsideTheTerrainTellsTheScreensNoCell)
{
    RecordHooks();
    // The screens are told even when the click fails: the cell hook receives -1 and the call
    // returns false.
    EXPECT_FALSE(ObjectAction::SelectCell(10.0f, 10.0f)) << "no terrain";
    EXPECT_EQ(hooks, std::vector<std::string>{"cell -1"});
}
} // namespace
