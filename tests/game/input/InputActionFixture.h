/*
 * Gives each test its own event system, game and fakes, wires the fakes into the global services,
 * and takes everything out again afterwards. A test sets the fakes' fields, calls Register to
 * initialise the actions, queues input with Post or MoveCursor and runs Frame to have it handled.
 * The outcome then shows in the journal, the fakes' fields or the message list.
 */
#pragma once
// A game with the input actions and recording fakes of all their links
// installed, and helpers that drive the event system one frame at a time.

#include "app/events/EventSystem.h"
#include "app/options/SpecialFlags.h"
#include "game/Game.h"
#include "game/input/InputActionFakes.h"
#include "game/input/TestImpl.h"
#include "game/links/GameServices.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/Multiselection.h"
#include "park/ParkServices.h"
#include "park/ui/MessageSystemLink.h"
#include "support/CapturedLog.h"
#include "support/FakeFocusList.h"
#include "support/FakeMessageNews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A game whose level-editor dialog the test opens and closes.
class EditorGame : public Game
{
public:
    bool editorOpen = false;
    bool IsEditorDialogOpen() const override { return editorOpen; }
};

// Collects texts and message keys in one list in call order. Object ids and parameters are
// dropped, so a test checks which message came, not whom it concerned.
class MessageList : public FakeMessageNews
{
public:
    std::vector<std::string> messages;
    void ResetMessages() override {}
    void ResetNotices() override {}
    void AddMessage(const WString& text) override { messages.push_back(JournalText(text)); }
    void PostMessageForObject(const WString& key, uint32_t, const WString&) override
    {
        messages.push_back(JournalText(key));
    }
    void PostMessageWithTwoParameters(const WString& key, uint32_t, const WString&,
                                      const WString&) override
    {
        messages.push_back(JournalText(key));
    }
    void PostMessage(const WString& key, uint32_t) override
    {
        messages.push_back(JournalText(key));
    }
    void PostMessageWithParameter(const WString& key, uint32_t, const WString&) override
    {
        messages.push_back(JournalText(key));
    }
    void RemoveLocalMessages(uint32_t) override {}
};

// Packs x into the low and y into the high 16 bits: (10, 20) gives 20 * 65536 + 10 = 1310730. The
// cast of x to 16 bits keeps the sign bits of a negative x from overwriting y.
inline int32_t CursorValue(int32_t x, int32_t y)
{
    return static_cast<int32_t>((static_cast<uint32_t>(y) << 16) | static_cast<uint16_t>(x));
}

class InputActionTest : public ::testing::Test
{
protected:
    InputActionTest()
    {
        Singleton<EventSystem>::Destroy();
        GameServices& services = GAMESERVICES();
        services.picking = &picking;
        services.buildTools = &build;
        services.selection = &selection;
        services.inputGui = &gui;
        services.developerGraphics = &graphics;
        services.music = &music;
        services.developerWorld = &world;
        PARKSERVICES().focus = &focus;
        PARKSERVICES().messages = &messages;
        game.SetGameInitialised(true);
        // Plain objects: only the variables a test gives them.
        m_variableHook = GameObject::GetVariableHook();
        // The hook is static and outlives the test, so the previous one is saved first and put
        // back by the destructor.
        GameObject::SetVariableHook(nullptr);
        // The event clock's first update catches up from 0 with many ticks.
        Frame();
    }
    // Runs while the member fakes still exist, so the actions can release against live links. The
    // global pointers are cleared here, before the members they point to are destroyed.
    ~InputActionTest() override
    {
        actions.Release();
        Singleton<EventSystem>::Destroy();
        GAMESERVICES() = GameServices();
        PARKSERVICES().focus = nullptr;
        PARKSERVICES().messages = nullptr;
        MultiselectionClear();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObject::SetVariableHook(m_variableHook);
    }

    // Flags and role are set first so that they are in place when the actions initialise. A failed
    // ASSERT_TRUE leaves only this helper; the calling test continues.
    void Register(bool developer, uint32_t role = Game::kRoleStandAlone)
    {
        if (developer)
        {
            game.AddSpecialFlags(kFlagDeveloperGame);
        }
        game.SetNetworkRole(role);
        ASSERT_TRUE(actions.InitializeAfterGUI());
    }

    // One frame of the event system: the queued input, then one timer tick.
    void Frame()
    {
        // The constructor's call uses time 0, so the first Frame of a test passes one interval,
        // the next one two.
        EVENTSYSTEM().Update(m_time);
        m_time += EVENTSYSTEM().GetTimerInterval();
    }
    // Only queues the event; nothing reacts until the next Frame.
    void Post(int32_t type, int32_t key, int32_t value = 0)
    {
        EventData event;
        event.type = type;
        event.key = key;
        event.value = value;
        EVENTSYSTEM().PostEvent(event);
    }
    void MoveCursor(int32_t x, int32_t y) { Post(evtMouseMove, 0, CursorValue(x, y)); }

    GameObjectPtr AddObject(uint32_t id, const std::vector<const char*>& flags)
    {
        GameObjectPtr object = new GameObject(u"piece", u"test");
        object->id = id;
        for (const char* flag : flags)
        {
            object->AddVariable<bool>(flag, true);
        }
        // Added to each object, even without links, because Link appends to this list.
        object->AddVariable<STDvector<uint32_t>>("linkedobjects", {});
        GAMEOBJECTMANAGER().AddObject(object);
        return object;
    }
    // Enters each id in the other's list. Repeating a pair adds the ids again.
    static void Link(const GameObjectPtr& a, const GameObjectPtr& b)
    {
        a->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS).push_back(b->id);
        b->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS).push_back(a->id);
    }

    // The "TestImpl::" bindings of every event type that are still in force.
    static std::vector<std::string> LiveBindings()
    {
        std::vector<std::string> names;
        for (int32_t type = 0; type < kEventTypeCount; ++type)
        {
            for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(type))
            {
                // Removed entries can still be in the list, so they are skipped by their flag.
                // With start position 0, rfind matches only at the beginning of the name.
                if (!entry.removed && entry.name.rfind(TestImpl::kNamePrefix, 0) == 0)
                {
                    names.emplace_back(entry.name.data(), entry.name.size());
                }
            }
        }
        return names;
    }

    CapturedLog log;
    EditorGame game;
    TestImpl actions;
    // Declared before the fakes, which hold references to it: members are built in this order and
    // destroyed in reverse.
    StateJournal journal;
    FakePicking picking{journal};
    FakeBuildTools build{journal};
    FakeSelection selection{journal};
    FakeInputGui gui{journal};
    FakeDeveloperGraphics graphics;
    FakeMusic music{journal};
    FakeDeveloperWorld world{journal};
    FakeFocusList focus;
    MessageList messages;

private:
    float m_time = 0.0f;
    GameObject::VariableHook m_variableHook = nullptr;
};
