#include "quest/objectives/PolledObjectObjective.h"

bool PolledObjectObjective::IsFulfilled()
{
    return StoredOrChecked(m_bOnce, [this] { return Check(); });
}

void PolledObjectObjective::OnLoaded(XMLDocument* /*xml*/)
{
    m_watch.StartPosting(
        GetUniqueCallbackName(String(m_className) + "::Update"), *this, [this] { return Check(); },
        m_ulNumUpdateTicks);
}
