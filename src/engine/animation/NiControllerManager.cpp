#include "engine/animation/NiControllerManager.h"

#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NiControllerManager::NiControllerManager() : m_kSequenceArray(0, 1) {}

NiControllerManager::NiControllerManager(NiAVObject* target, bool cumulative)
    : m_kSequenceArray(0, 1), m_bCumulative(cumulative),
      m_spObjectPalette(new NiDefaultAVObjectPalette(target))
{
    NiTimeController::SetTarget(target);
}

NiControllerManager::~NiControllerManager()
{
    ForEachSequence([](NiControllerSequence* sequence) { sequence->SetOwner(nullptr); });
}

NiAVObject* NiControllerManager::GetTargetObject() const
{
    return NiDynamicCast<NiAVObject>(m_pkTarget);
}

NiControllerSequence* NiControllerManager::GetSequenceByName(const char* name) const
{
    const auto found = name ? m_kSequenceMap.find(name) : m_kSequenceMap.end();
    return found == m_kSequenceMap.end() ? nullptr : m_kSequenceArray.GetAt(found->second);
}

void NiControllerManager::Adopt(NiControllerSequence* sequence)
{
    sequence->SetOwner(this);
    if (!sequence->GetAccumRootName() && m_pkTarget)
    {
        sequence->SetAccumRootName(m_pkTarget->GetName());
    }
    const uint32_t index = m_kSequenceArray.AddFirstEmpty(sequence);
    if (sequence->GetName())
    {
        m_kSequenceMap[sequence->GetName()] = index;
    }
}

bool NiControllerManager::AddSequence(NiControllerSequence* sequence, const char* name, bool bind)
{
    if (!sequence || sequence->GetOwner())
    {
        return false;
    }
    sequence->SetOwner(this);
    if (!sequence->GetAccumRootName() && m_pkTarget)
    {
        sequence->SetAccumRootName(m_pkTarget->GetName());
    }
    if (bind && !sequence->BindInterpolators(GetTargetObject()))
    {
        sequence->SetOwner(nullptr);
        return false;
    }
    if (name)
    {
        sequence->SetName(name);
    }
    Adopt(sequence);
    return true;
}

NiControllerSequence* NiControllerManager::AddSequenceFromStream(NiSceneStream& stream,
                                                                 uint32_t index, const char* name)
{
    NiControllerSequencePtr sequence = NiControllerSequence::GetFromStream(stream, index);
    // The manager holds the sequence once it is added.
    return sequence && AddSequence(sequence, name, true) ? sequence.Get() : nullptr;
}

NiControllerSequencePtr NiControllerManager::RemoveSequence(NiControllerSequence* sequence)
{
    for (uint32_t i = 0; sequence && i < m_kSequenceArray.GetSize(); ++i)
    {
        if (m_kSequenceArray.GetAt(i) != sequence)
        {
            continue;
        }
        NiControllerSequencePtr removed = sequence;
        m_kSequenceArray.RemoveAt(i);
        for (auto entry = m_kSequenceMap.begin(); entry != m_kSequenceMap.end(); ++entry)
        {
            if (entry->second == i)
            {
                m_kSequenceMap.erase(entry);
                break;
            }
        }
        sequence->ReleaseBindings();
        sequence->SetOwner(nullptr);
        return removed;
    }
    return nullptr;
}

bool NiControllerManager::CrossFade(NiControllerSequence* source, NiControllerSequence* destination,
                                    float duration, int8_t priority, bool startOver,
                                    float destinationWeight,
                                    NiControllerSequence* destinationTimeSync)
{
    if (!source || !destination || source->GetState() == NiControllerSequence::SEQ_INACTIVE ||
        destination->GetState() != NiControllerSequence::SEQ_INACTIVE)
    {
        return false;
    }
    source->Deactivate(duration, true);
    return destination->Activate(priority, startOver, destinationWeight, duration,
                                 destinationTimeSync, true);
}

bool NiControllerManager::BlendFromSequence(NiControllerSequence* source,
                                            NiControllerSequence* destination, float duration,
                                            const char* destinationKey, int8_t priority,
                                            float sourceWeight, float destinationWeight,
                                            NiControllerSequence* destinationTimeSync)
{
    return source && source->StartBlendAtKey(destination, duration, destinationKey, priority,
                                             sourceWeight, destinationWeight, destinationTimeSync);
}

bool NiControllerManager::Morph(NiControllerSequence* source, NiControllerSequence* destination,
                                float duration, int8_t priority, float sourceWeight,
                                float destinationWeight)
{
    return source &&
           source->StartMorph(destination, duration, priority, sourceWeight, destinationWeight);
}

void NiControllerManager::Update(float time)
{
    if (!GetActive())
    {
        return;
    }
    ForEachSequence([time](NiControllerSequence* sequence) { sequence->Update(time, true); });
}

bool NiControllerManager::TargetIsRequiredType() const
{
    return GetTargetObject() != nullptr;
}

// ---------------------------------------------------------------------------
// Streaming and copying

// The sequences: a 32-bit count, then a link each. A sequence links its
// manager too: the link pass takes each one not held by another manager.
// Managers compare by the names they know and by the sequences slot by slot.
// A copy holds copies of the sequences, finished with it. Nothing is listed.
struct NiManagedSequencesField : NiFieldCommon<NiManagedSequencesField>
{
    using Manager = NiControllerManager;

    void Load(Manager& manager, NiSceneStream& stream) const
    {
        const uint32_t count = stream.ReadU32();
        manager.m_uiLoadedSequenceCount = 0;
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            stream.ReadObjectLink();
            ++manager.m_uiLoadedSequenceCount;
        }
    }
    void Link(Manager& manager, NiSceneStream& stream) const
    {
        for (uint32_t i = 0; i < manager.m_uiLoadedSequenceCount; ++i)
        {
            NiControllerSequence* sequence = stream.LookupLinkedObjectAs<NiControllerSequence>();
            if (sequence && (!sequence->GetOwner() || sequence->GetOwner() == &manager))
            {
                manager.Adopt(sequence);
            }
        }
        manager.m_uiLoadedSequenceCount = 0;
    }
    void Register(const Manager& manager, NiSceneStream& stream) const
    {
        manager.ForEachSequence(
            [&](NiControllerSequence* sequence) { sequence->RegisterForStream(stream); });
    }
    void Save(const Manager& manager, NiSceneStream& stream) const
    {
        stream.WriteU32(manager.m_kSequenceArray.GetSize());
        for (uint32_t i = 0; i < manager.m_kSequenceArray.GetSize(); ++i)
        {
            stream.WriteLinkId(manager.m_kSequenceArray.GetAt(i));
        }
    }
    bool Equal(const Manager& a, const Manager& b) const
    {
        for (const auto& [name, index] : a.m_kSequenceMap)
        {
            if (!b.m_kSequenceMap.count(name))
            {
                return false;
            }
        }
        for (uint32_t i = 0; i < a.m_kSequenceArray.GetSize(); ++i)
        {
            if (!NiSameObject(a.m_kSequenceArray.GetAt(i), b.m_kSequenceArray.GetAt(i)))
            {
                return false;
            }
        }
        return true;
    }
    void Copy(NiCloneContext& context, const Manager& from, Manager& to) const
    {
        from.ForEachSequence([&](NiControllerSequence* sequence) {
            to.Adopt(static_cast<NiControllerSequence*>(sequence->CreateSharedCopy(context)));
        });
    }
    void Remap(NiCloneContext& context, const Manager& from, Manager&) const
    {
        from.ForEachSequence(
            [&](NiControllerSequence* sequence) { sequence->FinishCopy(context); });
    }
    void Debug(const Manager&, NiDebugStrings&) const {}
};

constexpr auto NiControllerManager::Fields()
{
    return std::tuple{NiField(&Self::m_bCumulative, nullptr).Only(NI_FIELD_ALL & ~NI_FIELD_DEBUG),
                      NiManagedSequencesField{},
                      NiOwnedObjectField(&Self::m_spObjectPalette)
                          .Shared()
                          .Since(NiSceneStream::GetVersion(10, 1, 0, 104))
                          .Only(NI_FIELD_STREAM | NI_FIELD_COPY)};
}

NI_IMPLEMENT_FIELD_CLASS(NiControllerManager, NiTimeController);

void NiControllerManager::AfterLinkObjects(NiSceneStream& stream)
{
    NiTimeController::AfterLinkObjects(stream);
    if (!m_spObjectPalette)
    {
        m_spObjectPalette = new NiDefaultAVObjectPalette(GetTargetObject());
    }
    BindSequences();
}

void NiControllerManager::BindSequences()
{
    ForEachSequence(
        [this](NiControllerSequence* sequence) { sequence->BindInterpolators(GetTargetObject()); });
}

void NiControllerManager::FinishCopy(NiCloneContext& context)
{
    FieldObject::FinishCopy(context);
    auto* copy = NiCopyOf<NiControllerManager>(context, this);
    // The copies bind to the copied actor; slots already mapped stay bound.
    if (copy && copy != this)
    {
        copy->BindSequences();
    }
}
