#pragma once
// Set-up of the inventory, shop and customisation tests: park objects created
// through AppGameObject from the fixture records, with variables a test gives
// per record name; the real inventory and shop installed in PARKSERVICES() in
// place of their fakes with the real economy, and the other neighbours recorded by the fakes.

#include "EconomyFixtures.h"

#include <optional>

#include "core/ApplicationFlags.h"
#include "economy/items/Inventory.h"
#include "economy/market/Kontor.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "parkdata/AppGameObject.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/InstalledBank.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

class ItemFixture : public ::testing::Test
{
protected:
    using RecordSetUp = std::function<void(GameObject&)>;
    static constexpr uint32_t kClient = 2;
    static constexpr uint32_t kLocationService = 4;

    ItemFixture()
    {
        UseFixtureRecords();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        Setups().clear();
        GameObject::SetVariableHook(&Hook);
        AppGameObject::SetServices(AppGameObject::Services());
        m_previousApplication = ApplicationFlags::s_application;
        ApplicationFlags::s_application = &m_application;
        bank.Init();
        fakes.users.userId = 42;
    }
    ~ItemFixture() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObject::SetVariableHook(nullptr);
        Setups().clear();
        ApplicationFlags::s_application = m_previousApplication;
    }

    // Variables that objects of the record name get, in any folder. The data
    // service's record objects get them too, so settings that a record must
    // not have are set on the objects after creation.
    static void Record(const std::u16string& name, RecordSetUp setUp)
    {
        Setups()[name] = std::move(setUp);
    }
    void SetRole(uint32_t role) { m_application.m_specialFlags = role; }

    static GameObjectPtr Create(const std::u16string& record, const std::u16string& folder)
    {
        return AppGameObject::CreateObject(WString(record), WString(folder), NiPoint3(1, 2, 0),
                                           AppGameObject::kDefaultRotation, false, 0, 0, 0);
    }
    // An owner: an avatar (of user 42) or another object with an inventory.
    static GameObjectPtr CreateOwner(bool avatar, STDvector<String> slots = {})
    {
        Record(u"owner", [avatar, slots](GameObject& o) {
            o.AddVariable<bool>("avatar", avatar);
            o.AddVariable<uint32_t>("userid", 0);
            o.AddVariable<STDvector<uint32_t>>("inventorylist", {});
            o.AddVariable<STDvector<String>>("slotlist", slots);
        });
        return Create(u"owner", u"avatar");
    }
    // Items hang at a node of their target, filling the slots.
    static void ItemRecord(const std::u16string& name, STDvector<String> slots,
                           STDvector<String> companions = {})
    {
        Record(name, [slots, companions](GameObject& o) {
            o.AddVariable<String>("parentnodename", String("root"));
            o.AddVariable<STDvector<String>>("parentslotlist", slots);
            if (!companions.empty())
            {
                o.AddVariable<STDvector<String>>("replaceslotlist", companions);
            }
        });
    }

    static GameObjectPtr Find(uint32_t id) { return GAMEOBJECTMANAGER().FindObject(id); }
    static bool HangsOn(const GameObjectPtr& target, const GameObjectPtr& item)
    {
        return OBJECTSUBORDINATOR().IsSubordinate(target->id, item->id);
    }
    static const STDvector<uint32_t>& ItemsOf(const GameObjectPtr& owner)
    {
        return owner->GetVariable<STDvector<uint32_t>>(INVENTORYLIST);
    }
    // The item events posted (codes 301 to 304), as "code record folder amount".
    std::vector<std::string> Events() const
    {
        std::vector<std::string> events;
        for (const ObjectiveEvent& event : fakes.quests.events)
        {
            if (event.typeCode < ObjectiveEvent::kItemEquipped ||
                event.typeCode > ObjectiveEvent::kItemPurchased)
            {
                continue;
            }
            const String record = WideToNarrow(event.recordName);
            const String folder = WideToNarrow(event.folderName);
            events.push_back(std::to_string(event.typeCode) + ' ' +
                             std::string(record.data(), record.size()) + ' ' +
                             std::string(folder.data(), folder.size()) + ' ' +
                             std::to_string(event.amount));
        }
        return events;
    }

    FakeParkServices fakes;
    InstalledBank bank;
    CapturedLog log;
    InstalledService<Inventory, &ParkServices::inventory> inventory;
    InstalledService<Kontor, &ParkServices::kontor> kontor;

private:
    static std::map<std::u16string, RecordSetUp>& Setups()
    {
        static std::map<std::u16string, RecordSetUp> setups;
        return setups;
    }
    // Every object can hang on another and carry others, and has a user id.
    static bool Hook(GameObject& object)
    {
        object.AddVariable<uint32_t>("parentid", 0);
        object.AddVariable<bool>("active", false);
        for (const char* list : {"childidlist", "limbidlist", "layeridlist"})
        {
            object.AddVariable<STDvector<uint32_t>>(list, {});
        }
        const auto found = Setups().find(std::u16string(object.recordName));
        if (found != Setups().end())
        {
            found->second(object);
        }
        if (!object.HasVariable<uint32_t>(USERID))
        {
            object.AddVariable<uint32_t>("userid", 0);
        }
        AppGameObject::AddApplicationVariables(&object);
        return true;
    }

    ApplicationFlags m_application;
    ApplicationFlags* m_previousApplication = nullptr;
};
