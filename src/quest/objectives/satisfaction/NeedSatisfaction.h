#pragma once
// The shape of the need objectives: fulfilled while every counted object of a
// flag index has one need satisfied at least up to the target. The need is
// found by name in the need table, else in the class's own list of further
// names; the status shows satisfied and counted objects.

#include "objects/variables/HashKey.h"
#include "quest/objectives/park/DayChange.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

class GameObject;

class NeedSatisfaction : public DayChange
{
public:
    bool IsFulfilled() override;

    struct FurtherNeed
    {
        std::string_view name;
        std::string_view key;
    };

protected:
    struct Messages
    {
        const char* need;
        const char* value;
        // Null when the class reads no "objectkind".
        const char* kind;
    };

    NeedSatisfaction(int32_t ownCode, std::span<const FurtherNeed> furtherNeeds, Messages messages);

    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;
    // Satisfied and counted objects.
    virtual std::pair<int64_t, int64_t> Count() const = 0;
    // The need's name as the "need" texts spell it.
    WString NeedName() const;
    // The need value of the object, or false when it lacks the variable.
    bool NeedValue(const GameObject& object, float& value) const;
    bool IsSatisfied(const GameObject& object) const;

    String m_sNeed = "none";
    float m_fValue = 0.0f;
    String m_sObjectKind = "all";

private:
    HashKey ResolveNeedKey() const;

    std::span<const FurtherNeed> m_furtherNeeds;
    Messages m_messages;
    HashKey m_needKey = 0;
};
