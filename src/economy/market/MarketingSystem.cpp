/*
 * Keeps the list of running marketing actions and carries it through ageing, saving and loading.
 * Add and Load use Find to keep record names unique, and Find's result for an unknown name, the
 * list's size, is what Add and Remove test against. AgeOneMonth raises LIFECOUNT, from which
 * GetStrength works out the fading. An action whose strength has reached 0 stays in the list until
 * Remove or Clear takes it out.
 */
#include "economy/market/MarketingSystem.h"

#include "ai/CDateImpl.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <map>

namespace {
constexpr int64_t kMarketingDaysPerMonth = 30;
constexpr char16_t kMarketingFolder[] = u"marketing";

int64_t MarketingTicksPerMonth()
{
    return kMarketingDaysPerMonth * GLOBALDATE().GetTicksPerDay();
}
} // namespace

void MarketingSystem::Add(const WString& recordName)
{
    if (Find(recordName) == m_actions.size())
    {
        m_actions.emplace_back(NewGameObject(recordName, kMarketingFolder));
    }
}

// Returns the list's size, not a special constant, for an unknown name. Remove ignores that
// position, so Remove(Find(name)) does nothing when the name is absent.
size_t MarketingSystem::Find(const WString& recordName) const
{
    const auto found = std::find_if(
        m_actions.begin(), m_actions.end(),
        [&recordName](const GameObjectPtr& action) { return action->recordName == recordName; });
    return static_cast<size_t>(found - m_actions.begin());
}

// Later actions move down by one, so positions obtained before a removal no longer match.
void MarketingSystem::Remove(size_t position)
{
    if (position < m_actions.size())
    {
        m_actions.erase(m_actions.begin() + static_cast<std::ptrdiff_t>(position));
    }
}

void MarketingSystem::AgeOneMonth()
{
    const int64_t ticks = MarketingTicksPerMonth();
    for (const GameObjectPtr& action : m_actions)
    {
        // Actions without LIFECOUNT do not age. The sum is formed unsigned because signed overflow
        // would be undefined.
        if (int64_t* age = action->FindVariableQuiet<int64_t>(LIFECOUNT))
        {
            *age = static_cast<int64_t>(static_cast<uint64_t>(*age) + static_cast<uint64_t>(ticks));
        }
    }
}

float MarketingSystem::GetStrength(const GameObject& action)
{
    const int32_t* duration = action.FindVariableQuiet<int32_t>(MARKETINGDURATION);
    const int64_t* age = action.FindVariableQuiet<int64_t>(LIFECOUNT);
    // With 100 ticks per day and a duration of 2, the lifetime is 2 × 3000 = 6000 ticks: an age of
    // 1500 gives 0.75, and 6000 or more gives 0. A missing, zero or negative duration never
    // reaches the division.
    const double lifetime = duration ? double(*duration) * double(MarketingTicksPerMonth()) : 0.0;
    if (lifetime <= 0.0)
    {
        return 1.0f;
    }
    const double strength = 1.0 - double(age ? *age : 0) / lifetime;
    return static_cast<float>(std::clamp(strength, 0.0, 1.0));
}

bool MarketingSystem::Save(XMLDocument& document)
{
    if (!document.OpenTag("marketinglist") ||
        !document.Parameter("size", static_cast<uint32_t>(m_actions.size())))
    {
        return false;
    }
    for (size_t i = 0; i < m_actions.size(); ++i)
    {
        document.Parameter(ToString(i), m_actions[i]->recordName);
    }
    // The ages too, so that an expired campaign does not return on loading.
    if (document.OpenTag("lifecount"))
    {
        for (size_t i = 0; i < m_actions.size(); ++i)
        {
            if (const int64_t* age = m_actions[i]->FindVariableQuiet<int64_t>(LIFECOUNT))
            {
                document.Parameter(ToString(i), *age);
            }
        }
        document.CloseTag();
    }
    return document.CloseTag();
}

bool MarketingSystem::Load(XMLDocument& document, int32_t /*version*/)
{
    Clear();
    if (!document.OpenTag("marketinglist", true))
    {
        return true;
    }
    uint32_t size = 0;
    document.GetParameter(true, "size", size);
    // Only the names present are read: a position without a name stands for
    // an empty name, which is added once at the first such position.
    std::vector<std::pair<uint32_t, WString>> names;
    uint32_t expected = 0;
    bool emptyAdded = false;
    // With size 5 and names at 0 and 3, the gap at 1 yields one empty name, giving entries 0, 1
    // and 3; position 4 adds nothing more.
    for (const uint32_t index : document.NumberedEntries(size, false))
    {
        WString name;
        if (!document.GetParameter(true, ToString(index), name))
        {
            continue;
        }
        if (index > expected && !emptyAdded)
        {
            names.emplace_back(expected, WString());
            emptyAdded = true;
        }
        names.emplace_back(index, name);
        expected = index + 1;
    }
    if (expected < size && !emptyAdded)
    {
        names.emplace_back(expected, WString());
    }
    // Ages are keyed by saved index, since skipped duplicates shift the positions in m_actions.
    std::map<uint32_t, int64_t> ages;
    if (document.OpenTag("lifecount", true))
    {
        for (const uint32_t index : document.NumberedEntries(size, false))
        {
            int64_t age = 0;
            if (document.GetParameter(true, ToString(index), age))
            {
                ages[index] = age;
            }
        }
        document.CloseTag();
    }
    document.CloseTag();

    for (const auto& [index, name] : names)
    {
        const size_t before = m_actions.size();
        Add(name);
        const auto age = ages.find(index);
        // The list grows only if Add accepted the name, so a duplicate cannot overwrite the age of
        // the first entry.
        if (m_actions.size() > before && age != ages.end())
        {
            GameObject& action = *m_actions.back();
            if (!action.HasVariable<int64_t>(LIFECOUNT))
            {
                action.AddVariable<int64_t>("lifecount", 0);
            }
            action.GetVariable<int64_t>(LIFECOUNT) = age->second;
        }
    }
    return true;
}
