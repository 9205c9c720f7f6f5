/*
 * Compares the AI ticks passed since the start tick with the required duration each time
 * fulfilment is asked, so no event drives it. Once the duration is reached, the fulfilled flag
 * stays set here.
 */
#include "quest/objectives/park/Countdown.h"

#include "ai/AITime.h"
#include "core/StringConvert.h"
#include "quest/ObjectiveText.h"

namespace {
}

bool Countdown::IsFulfilled()
{
    m_llCurrent = AITIME().GetCount();
    m_llElapsed = m_llCurrent - m_llStartTick;
    if (m_llElapsed >= m_llDuration)
    {
        m_bFullfilled = true;
    }
    // The division drops a started day: 1250 ticks at 500 a day show as 2.
    ObjectiveText::UpdateStatus(m_sStatus, ObjectiveText::FormatInObjectiveSection(
                                               u"day", {ToWString(m_llElapsed / kTicksPerDay)}));
    return m_bFullfilled;
}

bool Countdown::Evaluate(const Objective& /*event*/)
{
    return false;
}

WString Countdown::GetDisplayString() const
{
    return ObjectiveText::FormatInObjectiveSection(m_sText,
                                                   {ToWString(m_llDuration / kTicksPerDay)});
}

bool Countdown::LoadParameters(XMLDocument* xml)
{
    if (!Objective::LoadParameters(xml))
    {
        return false;
    }
    // A reloaded countdown runs from the moment of loading.
    m_llStartTick = AITIME().GetCount();
    return true;
}

QuestParameters Countdown::Parameters()
{
    // The start tick is saved but not read back here; SetCreationTime has to follow
    // LoadParameters, which would overwrite it.
    return {QuestParameter::Required("value", &m_llDuration, "Could not load c_sValue parameter"),
            QuestParameter::SaveOnly("creationtime", &m_llStartTick)
                .Saved("Could not save c_sValue parameter")};
}
