/*
 * Turns the need's name into a variable key at load, then judges objects by the float stored under
 * that key. IsFulfilled leaves the choice of objects to the derived class's Count, which can use
 * NeedValue and IsSatisfied, and requires every counted object to be satisfied.
 */
#include "quest/objectives/satisfaction/NeedSatisfaction.h"

#include "ai/codes/NeedCodes.h"
#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/variables/HashKeyCache.h"
#include "quest/ObjectiveText.h"

// The further needs are held as a view, not a copy, so the table passed in must outlive the
// objective.
NeedSatisfaction::NeedSatisfaction(int32_t ownCode, std::span<const FurtherNeed> furtherNeeds,
                                   Messages messages)
    : DayChange(OwnCodeTag{ownCode}), m_furtherNeeds(furtherNeeds), m_messages(messages)
{
}

bool NeedSatisfaction::IsFulfilled()
{
    const auto [satisfied, counted] = Count();
    m_bDayChanged = false;
    SetRatioStatus(satisfied, counted);
    // With nothing to count the status is 0/0 and the objective stays unfulfilled.
    return counted > 0 && satisfied == counted;
}

bool NeedSatisfaction::LoadParameters(XMLDocument* xml)
{
    if (!DayChange::LoadParameters(xml))
    {
        return false;
    }
    // The key depends on the need name, which the base load has just read.
    m_needKey = ResolveNeedKey();
    return true;
}

QuestParameters NeedSatisfaction::Parameters()
{
    QuestParameters parameters = {QuestParameter::Required("need", &m_sNeed, m_messages.need),
                                  QuestParameter::Required("value", &m_fValue, m_messages.value)};
    // Only the kinds that name an object kind read one.
    if (m_messages.kind)
    {
        parameters.push_back(
            QuestParameter::Required("objectkind", &m_sObjectKind, m_messages.kind));
    }
    return parameters;
}

HashKey NeedSatisfaction::ResolveNeedKey() const
{
    NeedCode code{};
    if (!NeedCodes::FindCode(m_sNeed, code))
    {
        for (const FurtherNeed& need : m_furtherNeeds)
        {
            if (need.name == m_sNeed)
            {
                return HashKeyCache::LookupOrAdd(ToLowerAscii(need.key));
            }
        }
        code = NeedCode{};
    }
    // A code past the end of the key table gives key 0 instead of reading beyond it.
    const auto index = static_cast<size_t>(code);
    return index < NeedCodes::SatKey.size() ? NeedCodes::SatKey[index] : HashKey(0);
}

WString NeedSatisfaction::NeedName() const
{
    // A need without a known code is looked up under its own name.
    NeedCode code{};
    const bool known =
        NeedCodes::FindCode(m_sNeed, code) && static_cast<size_t>(code) < NeedCodes::Name.size();
    return ObjectiveText::SectionText(
        u"need", NarrowToWide(known ? NeedCodes::Name[static_cast<size_t>(code)] : m_sNeed));
}

bool NeedSatisfaction::NeedValue(const GameObject& object, float& value) const
{
    const float* found = object.FindVariableQuiet<float>(m_needKey);
    if (found)
    {
        value = *found;
    }
    return found != nullptr;
}

bool NeedSatisfaction::IsSatisfied(const GameObject& object) const
{
    float value = 0.0f;
    // An object without the need's variable passes, and so does a value equal to the target.
    return !NeedValue(object, value) || value >= m_fValue;
}
