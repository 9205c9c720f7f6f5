#pragma once
// What the trade shop's buy and sell lists and the inventory list share: each
// lists existing game objects from a list of ids, names each entry
// "folder/record:id", remembers the id the player selected and shows that
// object in the trade shop's object info panel.

#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"
#include "tradescreens/buildmenu/GuiBuildoptionsDataProvider.h"

#include <cstdint>
#include <vector>

class GameObject;

class GuiTradeDataProvider : public GuiBuildoptionsDataProvider
{
public:
    void SelectItem(const BuildItemRecord& record) override;
    void GetItems(std::vector<BuildItemRecord>& items, std::set<WString>& categories,
                  const String& selectedCategory, const StringList& hiddenCategories) override;
    bool GetSelectedObject(GameObjectPtr& object) override;
    void ClearSelection() override;

    uint32_t GetSelectedId() const { return m_selectedId; }
    // The number after the last ":" of an entry's name; 0 when there is none, when
    // anything but digits follows or when it does not fit 32 bits.
    static uint32_t ReadObjectId(std::u16string_view name);

protected:
    // The ids to list, in order; ids of objects that no longer exist are skipped.
    virtual std::vector<uint32_t> GetSourceIds() = 0;
    virtual bool IsLocked(const GameObjectPtr& object) = 0;
    // Whether objects of a hidden category are left out.
    virtual bool UsesHiddenCategories() const { return false; }
    // The record's sex and extra flag; by default 2 and "has no copulate need".
    virtual int32_t SexOf(const GameObject& object) const;
    virtual bool ExtraFlagOf(const GameObjectPtr& object) const;
    // The bool the category selects: ANIMAL for "animal", STAFF for "staff", none otherwise.
    HashKey TypeFilter() const;

private:
    // Applies the category rules; false when the object is not listed.
    bool PassesCategories(const GameObject& object, std::set<WString>& categories,
                          const String& selectedCategory, const StringList& hiddenCategories) const;
    BuildItemRecord MakeRecord(const GameObjectPtr& object, bool locked) const;

    uint32_t m_selectedId = 0;
};
