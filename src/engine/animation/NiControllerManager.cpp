#include "engine/animation/NiControllerManager.h"

#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiControllerManager, NiTimeController);
NI_IMPLEMENT_STREAM_CREATE(NiControllerManager)

NiControllerManager::NiControllerManager() : m_kSequenceArray(0, 1) {}

NiControllerManager::NiControllerManager(NiAVObject* target, bool cumulative)
    : m_kSequenceArray(0, 1), m_bCumulative(cumulative),
      m_spObjectPalette(new NiDefaultAVObjectPalette(target))
{
    NiTimeController::SetTarget(target);
}

NiControllerManager::~NiControllerManager()
{
    for (uint32_t i = 0; i < m_kSequenceArray.GetSize(); ++i)
    {
        if (NiControllerSequence* sequence = m_kSequenceArray.GetAt(i))
        {
            sequence->SetOwner(nullptr);
        }
    }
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
    for (uint32_t i = 0; i < m_kSequenceArray.GetSize(); ++i)
    {
        if (NiControllerSequence* sequence = m_kSequenceArray.GetAt(i))
        {
            sequence->Update(time, true);
        }
    }
}

bool NiControllerManager::TargetIsRequiredType() const
{
    return GetTargetObject() != nullptr;
}

// ---------------------------------------------------------------------------
// Streaming

void NiControllerManager::LoadBinary(NiSceneStream& stream)
{
    NiTimeController::LoadBinary(stream);
    m_bCumulative = stream.ReadU8() != 0;
    const uint32_t count = stream.ReadU32();
    m_uiLoadedSequenceCount = 0;
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        stream.ReadObjectLink();
        ++m_uiLoadedSequenceCount;
    }
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 1, 0, 104))
    {
        m_spObjectPalette = stream.ReadLinkNowAs<NiAVObjectPalette>();
    }
}

void NiControllerManager::LinkObjects(NiSceneStream& stream)
{
    NiTimeController::LinkObjects(stream);
    for (uint32_t i = 0; i < m_uiLoadedSequenceCount; ++i)
    {
        NiControllerSequence* sequence = stream.LookupLinkedObjectAs<NiControllerSequence>();
        // A sequence links its manager too; one held by another is left alone.
        if (sequence && (!sequence->GetOwner() || sequence->GetOwner() == this))
        {
            Adopt(sequence);
        }
    }
    m_uiLoadedSequenceCount = 0;
}

void NiControllerManager::AfterLinkObjects(NiSceneStream& stream)
{
    NiTimeController::AfterLinkObjects(stream);
    if (!m_spObjectPalette)
    {
        m_spObjectPalette = new NiDefaultAVObjectPalette(GetTargetObject());
    }
    for (uint32_t i = 0; i < m_kSequenceArray.GetSize(); ++i)
    {
        if (NiControllerSequence* sequence = m_kSequenceArray.GetAt(i))
        {
            sequence->BindInterpolators(GetTargetObject());
        }
    }
}

bool NiControllerManager::RegisterForStream(NiSceneStream& stream)
{
    if (!NiTimeController::RegisterForStream(stream))
    {
        return false;
    }
    for (uint32_t i = 0; i < m_kSequenceArray.GetSize(); ++i)
    {
        if (NiControllerSequence* sequence = m_kSequenceArray.GetAt(i))
        {
            sequence->RegisterForStream(stream);
        }
    }
    if (m_spObjectPalette)
    {
        m_spObjectPalette->RegisterForStream(stream);
    }
    return true;
}

void NiControllerManager::SaveBinary(NiSceneStream& stream)
{
    NiTimeController::SaveBinary(stream);
    stream.WriteBool(m_bCumulative);
    stream.WriteU32(m_kSequenceArray.GetSize());
    for (uint32_t i = 0; i < m_kSequenceArray.GetSize(); ++i)
    {
        stream.WriteLinkId(m_kSequenceArray.GetAt(i));
    }
    stream.WriteLinkId(m_spObjectPalette);
}

bool NiControllerManager::IsEqual(const NiObject* other) const
{
    const auto* manager = NiDynamicCast<NiControllerManager>(const_cast<NiObject*>(other));
    if (!NiTimeController::IsEqual(other) || !manager || manager->m_bCumulative != m_bCumulative)
    {
        return false;
    }
    for (const auto& [name, index] : m_kSequenceMap)
    {
        if (!manager->m_kSequenceMap.count(name))
        {
            return false;
        }
    }
    for (uint32_t i = 0; i < m_kSequenceArray.GetSize(); ++i)
    {
        if (!NiSameObject(m_kSequenceArray.GetAt(i), manager->m_kSequenceArray.GetAt(i)))
        {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Copying

NiObject* NiControllerManager::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiControllerManager;
    CopyFieldsTo(copy, context);
    copy->m_bCumulative = m_bCumulative;
    for (uint32_t i = 0; i < m_kSequenceArray.GetSize(); ++i)
    {
        if (NiControllerSequence* sequence = m_kSequenceArray.GetAt(i))
        {
            copy->Adopt(static_cast<NiControllerSequence*>(sequence->CreateSharedCopy(context)));
        }
    }
    if (m_spObjectPalette)
    {
        copy->m_spObjectPalette =
            static_cast<NiAVObjectPalette*>(m_spObjectPalette->CreateSharedCopy(context));
    }
    return copy;
}

void NiControllerManager::FinishCopy(NiCloneContext& context)
{
    NiTimeController::FinishCopy(context);
    auto* copy = NiCopyOf<NiControllerManager>(context, this);
    for (uint32_t i = 0; i < m_kSequenceArray.GetSize(); ++i)
    {
        if (NiControllerSequence* sequence = m_kSequenceArray.GetAt(i))
        {
            sequence->FinishCopy(context);
        }
    }
    if (m_spObjectPalette)
    {
        m_spObjectPalette->FinishCopy(context);
    }
    // The copies bind to the copied actor; slots already mapped stay bound.
    for (uint32_t i = 0; copy && copy != this && i < copy->m_kSequenceArray.GetSize(); ++i)
    {
        if (NiControllerSequence* sequence = copy->m_kSequenceArray.GetAt(i))
        {
            sequence->BindInterpolators(copy->GetTargetObject());
        }
    }
}
