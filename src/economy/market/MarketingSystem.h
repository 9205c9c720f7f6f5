#pragma once
// The park's running marketing actions: game objects of the data folder
// "marketing", at most one per record name, in the order added. Visitor
// creation picks one and draws visitors by its strength, which fades as its
// LIFECOUNT grows towards MARKETINGDURATION months.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"
#include "park/economy/MarketingLink.h"
#include "park/online/LocationSection.h"

#include <cstdint>
#include <vector>

class MarketingSystem : public LocationSection, public MarketingLink
{
public:
    void Add(const WString& recordName) override;
    size_t Find(const WString& recordName) const override;
    void Remove(size_t position) override;
    void Clear() { m_actions.clear(); }
    void AgeOneMonth() override;

    size_t GetCount() const override { return m_actions.size(); }
    const GameObjectPtr& GetAction(size_t position) const override { return m_actions[position]; }
    // 1 − LIFECOUNT ÷ (MARKETINGDURATION × 30 × ticks per day), held within 0 to 1;
    // 1 without a duration.
    static float GetStrength(const GameObject& action);

    bool Save(XMLDocument& document) override;
    // Always true. Each record name is added once; a saved age ("lifecount")
    // is given back to its action.
    bool Load(XMLDocument& document, int32_t version) override;

private:
    std::vector<GameObjectPtr> m_actions;
};
