#pragma once
// Set-up of the tests of the game's quest side: the user fixture with an
// active user and avatar, the real quest system over a quest folder in the
// working folder, the real user manager and message system, and recording
// stand-ins of the instruction panel, the radar map and the quest list.

#include "game/users/UserFixture.h"

#include "core/StringConvert.h"
#include "economy/MessageSystem.h"
#include "game/level/LoadSaveImpl.h"
#include "game/quests/AppQuestSystem.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/Quest.h"
#include "quest/QuestPanelsLink.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "support/InstalledQuests.h"
#include "support/InstalledService.h"

#include <string>
#include <vector>

// A text of the program's strings as a plain std::string.
inline std::string PlainText(const String& text)
{
    return {text.begin(), text.end()};
}

inline std::string PlainText(const WString& text)
{
    return PlainText(WideToNarrow(text));
}

// What the quest side showed, in order: "instruction <key>", "radarmap", "questlist".
class RecordingQuestScreens : public QuestPanelsLink,
                              public QuestScreensLink,
                              public GuiAvatarStatusQuestListLink
{
public:
    void EnsureRadarMap() override { calls.emplace_back("radarmap"); }
    void ShowInstruction(const WString& textKey) override
    {
        calls.push_back("instruction " + PlainText(textKey));
    }
    void ShowInstructionPanel() override {}
    void UpdatePanel() override {}
    void SetInstructionPanelPos(float, float) override {}
    bool OpenScreen(const WString&, uint32_t) override { return false; }
    bool CloseScreen(const WString&) override { return false; }
    void RefreshBuildCategories() override {}
    void Refresh() override { calls.emplace_back("questlist"); }
    void ShowQuest(int32_t, int32_t) override {}
    void RebuildList() override {}
    void SelectEntry(GuiAvatarStatusQuestlistEntry*) override {}

    std::vector<std::string> calls;
};

class AppQuestFixture : public UserFixture
{
protected:
    AppQuestFixture()
    {
        avatar = Create(u"default", u"user");
        users.AddUser(u"anna");
        QuestServices& links = QUESTSERVICES();
        links.panels = &screens;
        links.screens = &screens;
        links.questList = &screens;
        messages.soundOn = false;
        fakes.locationStates.currentState = "outdoor";
        fakes.locationStates.currentLocation = u"meadow";
    }
    ~AppQuestFixture() override
    {
        questSystem.Release();
        QUESTSERVICES() = QuestServices();
        Singleton<LoadSaveImpl>::Destroy();
    }

    static WString QuestRoot()
    {
        return WString(
            platform::FromHostPath((std::filesystem::current_path() / "qroot").string()));
    }

    // A quest file "<below>.qst" under the quest folder whose "quest" element holds body.
    static void WriteQuest(const std::string& below, const std::string& body)
    {
        WriteBytes(std::filesystem::current_path() / "qroot" / "quest" / (below + ".qst"),
                   "<quest>\n" + body + "</quest>\n");
    }

    void StartQuestSystem(const WString& root)
    {
        ASSERT_TRUE(questSystem.Initialize({root}, false));
        ASSERT_TRUE(APPQUESTSYSTEM().Initialize(questSystem));
    }

    // The running quest the active user holds under the name; null when none.
    Quest* UserQuest(const WString& name) const
    {
        QuestPtr listed;
        QuestHandle quest;
        if (!users.FindUserQuest(name, listed) ||
            !questSystem.GetQuest(static_cast<int32_t>(listed->GetId()), quest))
        {
            return nullptr;
        }
        return quest.Get();
    }

    InstalledQuests questSystem;
    RecordingQuestScreens screens;
    InstalledService<MessageSystem, &ParkServices::messages> messages;
};
