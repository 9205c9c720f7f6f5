#pragma once
// The sequence form of KF files before 5.0.0.0: parallel lists of object
// names and the controllers that animate them, with text keys. It is read,
// turned into a controller sequence and dropped; it is never written.

#include "engine/animation/text/NiTextKeyExtraData.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiTimeController.h"

#include <memory>
#include <vector>

class NiSceneStream;

class NiSequence : public NiObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiSequence(const char* name = nullptr);

    // The index-th top-level object of a loaded stream (from 4.1.0.3 on) or
    // the sequence carried by a stream helper (before); null when there is
    // none. A given name renames the sequence.
    static NiRefPtr<NiSequence> GetFromStream(NiSceneStream& stream, uint32_t index,
                                              const char* name);
    // Loads the KF file into a stream of its own; null when it cannot.
    static NiRefPtr<NiSequence> GetFromFile(const char* fileName, uint32_t index, const char* name);
    static NiRefPtr<NiSequence> CreateFromStreamHelper(NiSceneStream& stream, uint32_t index,
                                                       const char* name);

    const char* GetName() const { return m_pcName.get(); }
    void SetName(const char* name);
    // The index used; the name is copied.
    uint32_t AddNameAndController(const char* objectName, NiTimeController* controller);
    uint32_t GetCount() const { return uint32_t(m_kNames.size()); }
    const char* GetObjectName(uint32_t index) const;
    NiTimeController* GetController(uint32_t index) const;
    NiTextKeyExtraData* GetTextKeys() const { return m_spTextKeys; }
    void SetTextKeys(NiTextKeyExtraData* keys) { m_spTextKeys = keys; }
    uint32_t GetStoredWord() const { return m_uiStoredWord; }
    void SetStoredWord(uint32_t word) { m_uiStoredWord = word; }

    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    // Never saved.
    bool RegisterForStream(NiSceneStream&) override { return false; }
    void SaveBinary(NiSceneStream&) override {}

private:
    std::unique_ptr<char[]> m_pcName;
    std::vector<std::unique_ptr<char[]>> m_kNames;
    std::vector<NiTimeControllerPtr> m_kControllers;
    NiTextKeyExtraDataPtr m_spTextKeys;
    uint32_t m_uiStoredWord = 0;
};

using NiSequencePtr = NiRefPtr<NiSequence>;
