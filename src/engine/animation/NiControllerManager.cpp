#include "engine/animation/NiControllerManager.h"

NI_IMPLEMENT_CLASS(NiControllerManager, NiObject);

NiControllerManager::NiControllerManager() : m_kSequenceArray(0, 1) {}

void NiControllerManager::AddSequence(NiControllerSequence* sequence)
{
    if (sequence)
    {
        m_kSequenceArray.Add(sequence);
    }
}

void NiControllerManager::RemoveSequence(NiControllerSequence* sequence)
{
    m_kSequenceArray.Remove(sequence);
}
