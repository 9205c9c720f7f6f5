#pragma once
// A park of bare game objects with the neighbouring services faked: loads
// objectives of the game's classes from the text of their element, adds
// objects with the variables a case needs and catches the log and the quest
// list's refreshes.

#include "ai/AITime.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "platform/win32/Utf.h"
#include "quest/Command.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/Objective.h"
#include "quest/QuestFactory.h"
#include "quest/QuestServices.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class CountingQuestList : public GuiAvatarStatusQuestListLink
{
public:
    void Refresh() override { ++refreshes; }
    void ShowQuest(int32_t, int32_t) override {}
    void RebuildList() override {}
    void SelectEntry(GuiAvatarStatusQuestlistEntry*) override {}
    int refreshes = 0;
};

class ObjectiveFixture : public ::testing::Test
{
protected:
    ObjectiveFixture()
    {
        GameObjectManager& manager = GAMEOBJECTMANAGER();
        manager.RemoveAllObjects();
        for (const HashKey flag : {VISITOR, ANIMAL, PLANT, STAFF, PORTAL, MULTITARGETPORTAL})
        {
            manager.AddCategoryFlag(flag);
        }
        QUESTSERVICES().questList = &questList;
        AITIME().SetCount(0);
    }
    ~ObjectiveFixture() override
    {
        QUESTSERVICES().questList = nullptr;
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().ClearCategoryFlags();
        Singleton<LanguageImpl>::Destroy();
    }

    // The objective of class T loaded from its element's body; null when
    // its load fails.
    template <typename T> std::unique_ptr<T> Load(const std::string& body)
    {
        XMLDocument xml;
        const std::string text = "<obj>" + body + "</obj>\n";
        if (!xml.OpenFromMemory(text, u"test.qst") || !xml.OpenTag("obj", true))
        {
            ADD_FAILURE() << "unreadable element: " << body;
            return nullptr;
        }
        std::unique_ptr<Objective> objective = QuestFactory::CreateObjectiveOf<T>(&xml);
        return std::unique_ptr<T>(static_cast<T*>(objective.release()));
    }

    // The command of class T loaded from its element's body; null when its
    // load fails.
    template <typename T> std::unique_ptr<T> LoadCommand(const std::string& body)
    {
        XMLDocument xml;
        const std::string text = "<cmd>" + body + "</cmd>\n";
        if (!xml.OpenFromMemory(text, u"test.qst") || !xml.OpenTag("cmd", true))
        {
            ADD_FAILURE() << "unreadable element: " << body;
            return nullptr;
        }
        std::unique_ptr<Command> command = QuestFactory::CreateCommandOf<T>(&xml);
        return std::unique_ptr<T>(static_cast<T*>(command.release()));
    }

    // Sets the variable, adding it when the object lacks it.
    template <typename T> static void Put(GameObject& object, const char* name, const T& value)
    {
        const HashKey key = HashKeyCache::LookupOrAdd(name);
        if (object.HasVariable<T>(key))
        {
            object.GetVariable<T>(key) = value;
        }
        else
        {
            object.AddVariable<T>(name, value);
        }
    }

    // A registered object of the record and folder, active unless told.
    GameObjectPtr Add(uint32_t id, const WString& record, const WString& folder = u"none",
                      bool active = true)
    {
        GameObjectPtr object(NewGameObject(record, folder));
        object->id = id;
        Put(*object, "active", active);
        return object;
    }
    // Registers the object once its variables are set (flag indexes are
    // filled at registration).
    static void Register(const GameObjectPtr& object) { GAMEOBJECTMANAGER().AddObject(object); }

    // Loads texts from rows "folder TAB label TAB textual TAB plural TAB hint".
    void UseTexts(const std::string& rows)
    {
        std::string text = "folder\tlabel\ttextual\ttextualplural\thint\n" + rows;
        std::string bytes = "\xFF\xFE";
        for (const char16_t c : platform::Utf8ToUtf16(text))
        {
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>(c >> 8);
        }
        m_texts.Write("texts/en.txt", bytes);
        ASSERT_TRUE(LANGUAGE().Load(u"en", {m_texts.Wide("texts")}, false));
    }

    static std::string Narrow(const WString& text) { return std::string(WideToNarrow(text)); }

    FakeParkServices services;
    CountingQuestList questList;
    CapturedLog log;

private:
    TempFolder m_texts;
};
