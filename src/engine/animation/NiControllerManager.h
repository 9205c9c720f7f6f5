#pragma once
// The owner of all animation sequences of one actor.

#include "engine/animation/NiControllerSequence.h"
#include "engine/main/object/NiObjArrayTpl.h"

class NiControllerManager : public NiObject
{
    NI_DECLARE_CLASS;

public:
    NiControllerManager();

    // Slots in use; a slot of a removed sequence stays empty.
    uint32_t GetSequenceArraySize() const { return m_kSequenceArray.GetSize(); }
    NiControllerSequence* GetSequenceAt(uint32_t index) const
    {
        return m_kSequenceArray.GetAt(index);
    }
    void AddSequence(NiControllerSequence* sequence);
    void RemoveSequence(NiControllerSequence* sequence);

private:
    NiObjArrayTpl<NiControllerSequence> m_kSequenceArray;
};

using NiControllerManagerPtr = NiRefPtr<NiControllerManager>;
