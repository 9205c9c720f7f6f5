#pragma once
// An older holder of named sequences, filled from KF files or from
// sequences stored in the same stream. It plays nothing itself.

#include "engine/animation/NiSequence.h"
#include "engine/main/object/NiTimeController.h"

#include <map>
#include <string>
#include <vector>

class NiKeyframeManager : public NiTimeController
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiKeyframeManager() = default;

    // Takes the index-th sequence of the KF file, renamed when a name is
    // given, and stores it under its name. False when the file cannot be
    // loaded, holds no such sequence, or is already being loaded further up
    // (a file that names itself would otherwise load without end).
    bool AddSequence(const char* fileName, const char* name, uint32_t index);
    NiSequence* GetSequence(const char* name) const;
    uint32_t GetSequenceCount() const { return uint32_t(m_kSequences.size()); }

    void Update(float) override {}
    bool TargetIsRequiredType() const override;

    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    // Only the controller's own fields: the sequences are not saved.
    void SaveBinary(NiSceneStream& stream) override;

private:
    // A sequence stored inline by files up to 4.1.0.2, linked later.
    struct PendingSequence
    {
        std::string m_kName;
        uint32_t m_uiStoredWord = 0;
        std::vector<std::string> m_kObjectNames;
    };

    void Store(NiSequence* sequence);
    bool AddExternalSequence(NiSceneStream& stream, const char* name);

    std::map<std::string, NiSequencePtr> m_kSequences;
    std::vector<PendingSequence> m_kPending;
};

using NiKeyframeManagerPtr = NiRefPtr<NiKeyframeManager>;
