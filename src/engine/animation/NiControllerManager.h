#pragma once
// The controller on an actor's root that owns all its animation sequences:
// it binds each sequence to the objects under its target and, on every
// update, advances the sequences, which then feed the blend interpolators
// of the controllers behind it.

#include "engine/animation/NiControllerSequence.h"
#include "engine/main/object/NiObjArrayTpl.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/scene/NiAVObjectPalette.h"
#include "engine/main/stream/NiFieldObject.h"

#include <map>
#include <string>

class NiAVObject;
struct NiManagedSequencesField;

class NiControllerManager : public NiFieldObject<NiControllerManager, NiTimeController>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiControllerManager();
    // Puts itself first in the target's controllers; the target stays.
    NiControllerManager(NiAVObject* target, bool cumulative);
    ~NiControllerManager() override;

    bool GetCumulative() const { return m_bCumulative; }
    NiAVObjectPalette* GetObjectPalette() const { return m_spObjectPalette; }
    void SetObjectPalette(NiAVObjectPalette* palette) { m_spObjectPalette = palette; }
    NiAVObject* GetTargetObject() const;

    // Slots in use; a slot of a removed sequence stays empty until reused.
    uint32_t GetSequenceArraySize() const { return m_kSequenceArray.GetSize(); }
    NiControllerSequence* GetSequenceAt(uint32_t index) const
    {
        return m_kSequenceArray.GetAt(index);
    }
    NiControllerSequence* GetSequenceByName(const char* name) const;

    // False for a sequence that belongs to a manager or does not bind. A
    // given name becomes the sequence's name.
    bool AddSequence(NiControllerSequence* sequence, const char* name = nullptr, bool bind = true);
    NiControllerSequence* AddSequenceFromStream(NiSceneStream& stream, uint32_t index,
                                                const char* name = nullptr);
    // The sequence, or null when it is not held. It stays registered with
    // the blend interpolators: callers deactivate it first.
    NiControllerSequencePtr RemoveSequence(NiControllerSequence* sequence);

    // Only from a playing source to an inactive destination.
    bool CrossFade(NiControllerSequence* source, NiControllerSequence* destination, float duration,
                   int8_t priority, bool startOver, float destinationWeight,
                   NiControllerSequence* destinationTimeSync);
    bool BlendFromSequence(NiControllerSequence* source, NiControllerSequence* destination,
                           float duration, const char* destinationKey, int8_t priority,
                           float sourceWeight, float destinationWeight,
                           NiControllerSequence* destinationTimeSync);
    bool Morph(NiControllerSequence* source, NiControllerSequence* destination, float duration,
               int8_t priority, float sourceWeight, float destinationWeight);

    void Start(float) override {}
    void Stop() override {}
    void Update(float time) override;
    void SetTarget(NiObjectNET*) override {}
    bool TargetIsRequiredType() const override;

    // A loaded manager and a copy bind their sequences to their target.
    void AfterLinkObjects(NiSceneStream& stream) override;
    void FinishCopy(NiCloneContext& context) override;

    // Its debug text is its base class's.
    using UnlistedLayer = NiControllerManager;

private:
    friend FieldObject;
    friend struct NiManagedSequencesField;
    static constexpr auto Fields();

    // Takes the sequence: owner, default accumulation root, array and map.
    void Adopt(NiControllerSequence* sequence);
    // Calls visit(sequence) for each slot that holds one.
    template <class Visit> void ForEachSequence(Visit visit) const
    {
        for (uint32_t i = 0; i < m_kSequenceArray.GetSize(); ++i)
        {
            if (NiControllerSequence* sequence = m_kSequenceArray.GetAt(i))
            {
                visit(sequence);
            }
        }
    }
    void BindSequences();

    NiObjArrayTpl<NiControllerSequence> m_kSequenceArray;
    std::map<std::string, uint32_t> m_kSequenceMap;
    bool m_bCumulative = false;
    NiAVObjectPalettePtr m_spObjectPalette;
    uint32_t m_uiLoadedSequenceCount = 0;
};

extern template class NiFieldObject<NiControllerManager, NiTimeController>;

using NiControllerManagerPtr = NiRefPtr<NiControllerManager>;
