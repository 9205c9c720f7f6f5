/*
 * Passes each call on unchanged and returns the next targets' answer as it is. The pointer is
 * checked on every call, so a link may stand last in the chain, where setting features does
 * nothing.
 */
#include "environment/ForwardingOptionTargets.h"

bool ForwardingOptionTargets::Set(OptionTarget target, double value)
{
    return !m_pkNext || m_pkNext->Set(target, value);
}

double ForwardingOptionTargets::Get(OptionTarget target) const
{
    return m_pkNext ? m_pkNext->Get(target) : 0.0;
}

uint32_t ForwardingOptionTargets::GetAvailableFeatures() const
{
    return m_pkNext ? m_pkNext->GetAvailableFeatures() : 0;
}

uint32_t ForwardingOptionTargets::GetEnabledFeatures() const
{
    return m_pkNext ? m_pkNext->GetEnabledFeatures() : 0;
}

void ForwardingOptionTargets::SetEnabledFeatures(uint32_t bits)
{
    if (m_pkNext)
    {
        m_pkNext->SetEnabledFeatures(bits);
    }
}
