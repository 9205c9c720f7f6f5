#pragma once
// A headless session of the game on the fixture location of the replay
// regression tests: the game with its states and input actions on recording
// fakes, the park "park.loc" of the replay folder entered in "outdoor", the
// random generators seeded. It plays an input recording (".events") through
// the event system, or a game recording (".rec") through the record system,
// and gives the digest of the world it ends with.
//
// The fakes act on the world where a session shows it: a click selects the
// object under the cursor (world x and y at the cursor's pixel), Delete
// removes the selection, and the questions of Escape are answered "yes".
// A recording whose name begins with "build" plays in the build-mode park
// (BuildReplayPark): the real build mode acts there, a selection is the
// focus that build mode deletes, and a deselection ends the build action.

#include "BuildReplayPark.h"
#include "app/FrameServices.h"
#include "core/Strings.h"
#include "game/Game.h"
#include "game/input/InputActionFakes.h"
#include "game/input/TestImpl.h"
#include "game/states/StateJournal.h"
#include "support/FakeParkServices.h"
#include "support/InstalledUsers.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ReplaySession
{
public:
    // The folder that holds "park.loc" and the recordings.
    explicit ReplaySession(std::filesystem::path folder);
    ~ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // Plays the recording of that file name from a fresh start of the session;
    // the digest of the world afterwards, empty when it could not be played.
    // inspect, when given, looks at the world after the replay, before it goes.
    String Play(const std::string& recording, const std::function<void()>& inspect = {});
    // The calls the park's services received since the session started.
    const ParkCallLog& ParkCalls() const { return m_park.log; }

    // Writes the fixture park and the scripted sessions' recordings into the folder.
    bool WriteFixtures();

    static constexpr int kMostFrames = 20000;

private:
    bool Start(bool buildPark = false);
    void Finish();
    void RunFrames(bool (*running)());
    void Frame();
    bool RecordScript(const std::string& name, const std::vector<EventData>& script);

    std::filesystem::path m_folder;
    float m_time = 0.0f;
    StateJournal m_journal;
    FakeParkServices m_park;
    // Made anew at each start, in the users' slot.
    std::optional<InstalledUsers> m_users;
    Game m_game;
    // Made anew at each start: the input actions keep times of the event clock, which
    // starts again with every session.
    std::unique_ptr<TestImpl> m_actions;
    FakeDeveloperGraphics m_graphics;
    FakeMusic m_music{m_journal};
    FakeDeveloperWorld m_world{m_journal};
    FakeInputGui m_gui{m_journal};

    class LoadBar : public LoadBarLink
    {
    public:
        bool IsRunning() const override { return false; }
        void Start(int) override {}
        void Increment(std::u16string_view, std::u16string_view) override {}
        void Hide() override {}
        void SetVersionText(std::u16string_view) override {}
        void SetFrameCallbacks(std::function<void()>, std::function<void()>) override {}
    };
    LoadBar m_loadBar;

    // The picking, selection and build tools that act on the park.
    class Picking : public FakePicking
    {
    public:
        using FakePicking::FakePicking;
        // In the build-mode park the ground lies under the cursor.
        bool groundAtCursor = false;
        uint32_t PickObjectByColor(int32_t x, int32_t y) override;
        bool GetGroundPoint(NiPoint3& point) const override;
        bool PickGround(NiPoint3& point, float heightOffset) override;
    };
    class Selection : public FakeSelection
    {
    public:
        using FakeSelection::FakeSelection;
        uint32_t selected = 0;
        // In the build-mode park: the focus that a selection sets and build mode deletes.
        FakeFocusSystem* buildFocus = nullptr;
        bool SelectObject(uint32_t id, bool multiple) override;
        void Deselect(bool keep) override;
    };
    class BuildTools : public FakeBuildTools
    {
    public:
        BuildTools(StateJournal& journal, Selection& selection)
            : FakeBuildTools(journal), m_selection(selection)
        {
        }
        void RemoveFocusedObjects() override;

    private:
        Selection& m_selection;
    };
    Picking m_picking{m_journal};
    Selection m_selection{m_journal};
    BuildTools m_build{m_journal, m_selection};
    BuildReplayPark m_buildPark;
};
