#include "quest/objectives/satisfaction/NeedSatisfaction.h"

#include "ai/codes/NeedCodes.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/HashKeyCache.h"
#include "quest/ObjectiveText.h"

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
    return counted > 0 && satisfied == counted;
}

bool NeedSatisfaction::LoadParameters(XMLDocument* xml)
{
    ErrorImpl& log = ERRORLOG();
    if (!xml->GetParameter(false, "need", m_sNeed))
    {
        log.At(u"Source\\DateObjectives", __LINE__).Console(m_messages.need);
        return false;
    }
    if (!xml->GetParameter(false, "value", m_fValue))
    {
        log.At(u"Source\\DateObjectives", __LINE__).Console(m_messages.value);
        return false;
    }
    if (m_messages.kind && !xml->GetParameter(false, "objectkind", m_sObjectKind))
    {
        log.At(u"Source\\DateObjectives", __LINE__).Console(m_messages.kind);
        return false;
    }
    m_needKey = ResolveNeedKey();
    return true;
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
    const auto index = static_cast<size_t>(code);
    return index < NeedCodes::SatKey.size() ? NeedCodes::SatKey[index] : HashKey(0);
}

WString NeedSatisfaction::NeedName() const
{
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
    return !NeedValue(object, value) || value >= m_fValue;
}
