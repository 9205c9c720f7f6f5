#pragma once
// A park whose objects are created from the fixture records of
// tests/quest/data through the game's variable schema, for the commands that
// create, give and trade objects; the avatar is a registered object of the
// record "player" in the folder "avatar" with an inventory.

#include "ObjectiveFixture.h"

#include "core/ApplicationFlags.h"
#include "parkdata/AppGameObject.h"
#include "support/FixtureRecords.h"

#include <vector>

class CommandParkFixture : public ObjectiveFixture
{
protected:
    CommandParkFixture()
    {
        UseFixtureRecords();
        GameObject::SetVariableHook(&SchemaHook);
        AppGameObject::SetServices(AppGameObject::Services());
        m_previousApplication = ApplicationFlags::s_application;
        ApplicationFlags::s_application = &m_application;
    }
    ~CommandParkFixture() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObject::SetVariableHook(nullptr);
        ApplicationFlags::s_application = m_previousApplication;
    }

    GameObjectPtr MakeAvatar(uint32_t id = 900)
    {
        GameObjectPtr avatar = Add(id, u"player", u"avatar");
        Put<STDvector<uint32_t>>(*avatar, "inventorylist", {});
        Register(avatar);
        services.users.avatar = avatar;
        return avatar;
    }
    static GameObjectPtr Create(const std::u16string& record, const std::u16string& folder)
    {
        return AppGameObject::CreateObject(WString(record), WString(folder), NiPoint3(0, 0, 0),
                                           AppGameObject::kDefaultRotation, true, 0, 0, 0);
    }
    // The registered objects of the record, by ascending id.
    static std::vector<GameObjectPtr> ObjectsOf(const std::u16string& record,
                                                const std::u16string& folder)
    {
        STDvector<uint32_t> ids;
        GAMEOBJECTMANAGER().CollectObjectIdsByName(ids, WString(folder), WString(record));
        std::vector<GameObjectPtr> objects;
        for (const uint32_t id : ids)
        {
            objects.push_back(GAMEOBJECTMANAGER().FindObject(id));
        }
        return objects;
    }
    // Creates an avatar of the record "hero", so that a second one is refused
    // and its creation gives no object.
    static void FillTheAvatarSlot()
    {
        GAMEOBJECTMANAGER().AddCategoryFlag(AVATAR);
        ASSERT_TRUE(Create(u"hero", u"heroes"));
        ASSERT_FALSE(Create(u"hero", u"heroes"));
    }
    static WString Marker(const GameObjectPtr& object)
    {
        return object->GetVariable<WString>(OBJECTMARKER);
    }

private:
    static bool SchemaHook(GameObject& object)
    {
        AppGameObject::AddApplicationVariables(&object);
        return true;
    }

    ApplicationFlags m_application;
    ApplicationFlags* m_previousApplication = nullptr;
};
