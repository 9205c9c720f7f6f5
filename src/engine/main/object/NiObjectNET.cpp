#include "engine/main/object/NiObjectNET.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiText.h"

#include <cstring>
#include <string>
#include <utility>

NI_IMPLEMENT_CLASS(NiObjectNET, NiObject);

namespace {
bool SameText(const char* a, const char* b)
{
    return (!a && !b) || (a && b && std::strcmp(a, b) == 0);
}

// "NiStringExtraData" with three records gives "NiStringED003"; a class name
// without "ExtraData" after its first character contributes nothing.
std::string AutomaticName(const char* className, uint32_t count)
{
    std::string prefix;
    if (className)
    {
        const char* marker = std::strstr(className, "ExtraData");
        if (marker && marker != className)
        {
            prefix.assign(className, marker);
        }
    }
    return prefix + NiDebugFormat("ED%03u", count);
}
} // namespace

NiObjectNET::NiObjectNET() = default;

NiObjectNET::~NiObjectNET()
{
    RemoveAllExtraData();
    RemoveAllControllers();
}

void NiObjectNET::SetName(const char* name)
{
    m_pcName = NiStrdup(name);
}

// ---------------------------------------------------------------------------
// Extra data

uint32_t NiObjectNET::FindExtraData(const char* name, bool& found) const
{
    uint32_t low = 0;
    uint32_t high = m_uiExtraDataSize;
    found = false;
    while (low < high)
    {
        const uint32_t middle = low + (high - low) / 2;
        const int order = std::strcmp(m_ppkExtra[middle]->GetName(), name);
        if (order == 0)
        {
            found = true;
            return middle;
        }
        if (order < 0)
        {
            low = middle + 1;
        }
        else
        {
            high = middle;
        }
    }
    return low;
}

NiExtraData* NiObjectNET::GetExtraData(const char* name) const
{
    if (!name)
    {
        return nullptr;
    }
    bool found = false;
    const uint32_t index = FindExtraData(name, found);
    return found ? m_ppkExtra[index].Get() : nullptr;
}

NiExtraData* NiObjectNET::GetExtraDataAt(uint32_t index) const
{
    return index < m_uiExtraDataSize ? m_ppkExtra[index].Get() : nullptr;
}

bool NiObjectNET::AddExtraData(NiExtraData* extra)
{
    if (!extra)
    {
        return false;
    }
    if (!extra->GetName())
    {
        extra->SetName(AutomaticName(extra->GetClassName(), m_uiExtraDataSize).c_str());
    }
    return InsertExtraData(extra);
}

bool NiObjectNET::AddExtraData(const char* name, NiExtraData* extra)
{
    // As with every refused record, one that nobody else holds is deleted.
    NiExtraDataPtr hold(extra);
    if (!name || !extra)
    {
        return false;
    }
    if (extra->GetName() && std::strcmp(extra->GetName(), name) != 0)
    {
        return false;
    }
    if (!extra->GetName())
    {
        extra->SetName(name);
    }
    return InsertExtraData(extra);
}

bool NiObjectNET::InsertExtraData(NiExtraData* extra)
{
    // A record nobody else holds is deleted when it is refused.
    NiExtraDataPtr hold(extra);
    if (!extra->GetName())
    {
        return false;
    }
    bool found = false;
    const uint32_t index = FindExtraData(extra->GetName(), found);
    if (found)
    {
        return false;
    }
    if (m_uiExtraDataSize == m_uiMaxSize)
    {
        ReserveExtraData(m_uiMaxSize == 0 ? 1 : m_uiMaxSize * 2);
    }
    for (uint32_t i = m_uiExtraDataSize; i > index; --i)
    {
        m_ppkExtra[i] = std::move(m_ppkExtra[i - 1]);
    }
    m_ppkExtra[index] = extra;
    ++m_uiExtraDataSize;
    return true;
}

bool NiObjectNET::RemoveExtraData(const char* name)
{
    if (!name)
    {
        return false;
    }
    bool found = false;
    const uint32_t index = FindExtraData(name, found);
    return found && RemoveExtraDataAt(index);
}

bool NiObjectNET::RemoveExtraDataAt(uint32_t index)
{
    if (index >= m_uiExtraDataSize)
    {
        return false;
    }
    NiExtraDataPtr removed = std::move(m_ppkExtra[index]);
    for (uint32_t i = index; i + 1 < m_uiExtraDataSize; ++i)
    {
        m_ppkExtra[i] = std::move(m_ppkExtra[i + 1]);
    }
    --m_uiExtraDataSize;
    m_ppkExtra[m_uiExtraDataSize] = nullptr;
    return true;
}

void NiObjectNET::RemoveAllExtraData()
{
    while (m_uiExtraDataSize > 0)
    {
        RemoveExtraDataAt(m_uiExtraDataSize - 1);
    }
    m_ppkExtra.reset();
    m_uiMaxSize = 0;
}

bool NiObjectNET::ReserveExtraData(uint32_t capacity)
{
    if (capacity == 0 || capacity < m_uiExtraDataSize)
    {
        return false;
    }
    auto table = std::make_unique<NiExtraDataPtr[]>(capacity);
    for (uint32_t i = 0; i < m_uiExtraDataSize; ++i)
    {
        table[i] = std::move(m_ppkExtra[i]);
    }
    m_ppkExtra = std::move(table);
    m_uiMaxSize = capacity;
    return true;
}

// ---------------------------------------------------------------------------
// Controllers

NiTimeController* NiObjectNET::GetControllers() const
{
    return m_spControllers;
}

void NiObjectNET::SetControllers(NiTimeController* controller)
{
    m_spControllers = controller;
}

void NiObjectNET::PrependController(NiTimeController* controller)
{
    if (!controller)
    {
        return;
    }
    controller->SetNext(m_spControllers);
    m_spControllers = controller;
}

void NiObjectNET::RemoveController(NiTimeController* controller)
{
    if (!controller || !m_spControllers)
    {
        return;
    }
    NiTimeControllerPtr hold(controller);
    if (m_spControllers == controller)
    {
        m_spControllers = controller->GetNext();
    }
    else
    {
        NiTimeController* previous = m_spControllers;
        while (previous && previous->GetNext() != controller)
        {
            previous = previous->GetNext();
        }
        if (!previous)
        {
            return;
        }
        previous->SetNext(controller->GetNext());
    }
    controller->SetNext(nullptr);
}

void NiObjectNET::RemoveAllControllers()
{
    // Unchain one by one so that a long chain is not released recursively;
    // a controller that stays alive elsewhere forgets this target.
    while (NiTimeControllerPtr head = m_spControllers)
    {
        m_spControllers = head->GetNext();
        head->SetNext(nullptr);
        if (head->GetTarget() == this)
        {
            head->SetTarget(nullptr);
        }
    }
}

NiTimeController* NiObjectNET::GetController(const NiClassRecord& record) const
{
    for (NiTimeController* walk = m_spControllers; walk; walk = walk->GetNext())
    {
        if (NiClassRecord::IsKindOf(record, walk))
        {
            return walk;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Streaming

void NiObjectNET::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    m_pcName = stream.ReadCString();
    if (stream.GetFileVersion() > NiSceneStream::GetVersion(5, 0, 0, 10))
    {
        stream.ReadLinkArray();
    }
    else
    {
        stream.ReadObjectLink();
    }
    stream.ReadObjectLink();
}

void NiObjectNET::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    if (stream.GetFileVersion() > NiSceneStream::GetVersion(5, 0, 0, 10))
    {
        const uint32_t count = stream.NextLinkCount();
        if (count > 0)
        {
            ReserveExtraData(m_uiExtraDataSize + count);
        }
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            AddExtraData(stream.LookupLinkedObjectAs<NiExtraData>());
        }
    }
    else
    {
        m_pkLegacyExtraHead = stream.LookupLinkedObjectAs<NiExtraData>();
    }
    m_spControllers = stream.LookupLinkedObjectAs<NiTimeController>();
}

void NiObjectNET::AfterLinkObjects(NiSceneStream& stream)
{
    NiObject::AfterLinkObjects(stream);
    // An old file's chain: each record's successor stood where its name is.
    // Taking a successor clears it, so a chain that loops back ends.
    NiExtraData* walk = std::exchange(m_pkLegacyExtraHead, nullptr);
    while (walk)
    {
        NiExtraData* next = walk->TakeLegacyNext();
        AddExtraData(walk);
        walk = next;
    }
    for (uint32_t i = m_uiExtraDataSize; i > 0; --i)
    {
        if (std::strcmp(m_ppkExtra[i - 1]->GetClassName(), "NiVertWeightsExtraData") == 0)
        {
            RemoveExtraDataAt(i - 1);
        }
    }
}

bool NiObjectNET::RegisterForStream(NiSceneStream& stream)
{
    if (!NiObject::RegisterForStream(stream))
    {
        return false;
    }
    for (uint32_t i = 0; i < m_uiExtraDataSize; ++i)
    {
        if (m_ppkExtra[i]->IsStreamable())
        {
            m_ppkExtra[i]->RegisterForStream(stream);
        }
    }
    if (NiTimeController* controller = NiTimeController::FirstStreamable(m_spControllers))
    {
        controller->RegisterForStream(stream);
    }
    return true;
}

void NiObjectNET::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteCString(GetName());
    uint32_t streamable = 0;
    for (uint32_t i = 0; i < m_uiExtraDataSize; ++i)
    {
        streamable += m_ppkExtra[i]->IsStreamable() ? 1 : 0;
    }
    stream.WriteU32(streamable);
    for (uint32_t i = 0; i < m_uiExtraDataSize; ++i)
    {
        if (m_ppkExtra[i]->IsStreamable())
        {
            stream.WriteLinkId(m_ppkExtra[i]);
        }
    }
    stream.WriteLinkId(NiTimeController::FirstStreamable(m_spControllers));
}

// ---------------------------------------------------------------------------
// Comparing, debug text, copying

bool NiObjectNET::IsEqual(const NiObject* other) const
{
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const auto* net = static_cast<const NiObjectNET*>(other);
    if (!SameText(GetName(), net->GetName()) || m_uiExtraDataSize != net->m_uiExtraDataSize)
    {
        return false;
    }
    for (uint32_t i = 0; i < m_uiExtraDataSize; ++i)
    {
        if (!m_ppkExtra[i]->IsEqual(net->m_ppkExtra[i]))
        {
            return false;
        }
    }
    const NiTimeController* mine = m_spControllers;
    const NiTimeController* theirs = net->m_spControllers;
    for (; mine && theirs; mine = mine->GetNext(), theirs = theirs->GetNext())
    {
        if (!mine->IsEqual(theirs))
        {
            return false;
        }
    }
    return !mine && !theirs;
}

void NiObjectNET::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiObjectNET"));
    strings.push_back(NiDebugString("m_pcName", GetName()));
    for (uint32_t i = 0; i < m_uiExtraDataSize; ++i)
    {
        m_ppkExtra[i]->GetDebugStrings(strings);
    }
    for (const NiTimeController* walk = m_spControllers; walk; walk = walk->GetNext())
    {
        walk->GetDebugStrings(strings);
    }
}

void NiObjectNET::CopyFieldsTo(NiObjectNET* destination, NiCloneContext& context) const
{
    NiObject::CopyFieldsTo(destination, context);
    switch (context.m_eNameCopyMode)
    {
    case NiCloneContext::COPY_EXACT:
        destination->SetName(GetName());
        break;
    case NiCloneContext::COPY_UNIQUE:
        if (GetName())
        {
            destination->SetName((std::string(GetName()) + context.m_cAppendChar).c_str());
        }
        break;
    case NiCloneContext::COPY_NONE:
        break;
    }
    for (uint32_t i = 0; i < m_uiExtraDataSize; ++i)
    {
        if (m_ppkExtra[i]->IsCloneable())
        {
            destination->AddExtraData(
                static_cast<NiExtraData*>(m_ppkExtra[i]->CreateCopy(context)));
        }
    }
    if (m_spControllers)
    {
        destination->m_spControllers =
            static_cast<NiTimeController*>(m_spControllers->CreateCopy(context));
    }
}

void NiObjectNET::FinishCopy(NiCloneContext& context)
{
    NiObject::FinishCopy(context);
    for (uint32_t i = 0; i < m_uiExtraDataSize; ++i)
    {
        m_ppkExtra[i]->FinishCopy(context);
    }
    if (m_spControllers)
    {
        m_spControllers->FinishCopy(context);
    }
}
