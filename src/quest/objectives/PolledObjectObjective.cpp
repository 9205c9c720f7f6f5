/*
 * Uses Compare both for the timer's posts and for the quest's own query, where m_bOnce governs the
 * live check.
 */
#include "quest/objectives/PolledObjectObjective.h"

bool PolledObjectObjective::IsFulfilled()
{
    return StoredOrChecked(m_bOnce, [this] { return Compare(); });
}

void PolledObjectObjective::OnLoaded(XMLDocument* /*xml*/)
{
    m_watch.StartPosting(
        GetUniqueCallbackName(String(m_className) + "::Update"), *this,
        [this] { return Compare(); }, m_ulNumUpdateTicks);
}
