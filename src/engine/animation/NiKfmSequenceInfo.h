#pragma once
// One sequence of a KFM file: its id, the KF file and the index of the
// animation in it, and the transitions to other sequences by destination id.

#include "engine/animation/NiKfmTransition.h"
#include "engine/main/object/NiMapTpl.h"

class NiKfmSequenceInfo : public NiRefObject
{
public:
    NiKfmSequenceInfo(int32_t sequenceID, const char* name, const char* kfFile, int32_t animIndex);

    int32_t GetSequenceID() const { return m_iSequenceID; }
    const char* GetName() const { return m_pcName.get(); }
    const char* GetKfFile() const { return m_pcKfFile.get(); }
    int32_t GetAnimIndex() const { return m_iAnimIndex; }

    NiKfmTransition* GetTransition(int32_t destinationID) const;
    // Replaces the transition to the destination.
    void SetTransition(int32_t destinationID, NiKfmTransition* transition);
    const NiMapTpl<int32_t, NiKfmTransitionPtr>& GetTransitions() const { return m_kTransitions; }

private:
    int32_t m_iSequenceID;
    std::unique_ptr<char[]> m_pcName;
    std::unique_ptr<char[]> m_pcKfFile;
    int32_t m_iAnimIndex;
    NiMapTpl<int32_t, NiKfmTransitionPtr> m_kTransitions;
};

using NiKfmSequenceInfoPtr = NiRefPtr<NiKfmSequenceInfo>;
