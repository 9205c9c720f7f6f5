#include "engine/main/scene/NiDefaultAVObjectPalette.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiDefaultAVObjectPalette, NiAVObjectPalette);
NI_IMPLEMENT_STREAM_CREATE(NiDefaultAVObjectPalette)

NiAVObject* NiDefaultAVObjectPalette::GetAVObject(const char* name)
{
    if (!name)
    {
        return nullptr;
    }
    NiAVObject* object = nullptr;
    if (m_kHash.GetAt(name, object))
    {
        return object;
    }
    object = m_pkScene ? m_pkScene->FindChildByName(name) : nullptr;
    if (object)
    {
        m_kHash.SetAt(name, object);
    }
    return object;
}

void NiDefaultAVObjectPalette::SetAVObject(const char* name, NiAVObject* object)
{
    if (!name)
    {
        return;
    }
    if (object)
    {
        m_kHash.SetAt(name, object);
    }
    else
    {
        m_kHash.RemoveAt(name);
    }
}

NiObject* NiDefaultAVObjectPalette::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiDefaultAVObjectPalette;
    NiObject::CopyFieldsTo(copy, context);
    return copy;
}

void NiDefaultAVObjectPalette::FinishCopy(NiCloneContext& context)
{
    NiAVObjectPalette::FinishCopy(context);
    auto* copy = NiCopyOf<NiDefaultAVObjectPalette>(context, this);
    if (!copy)
    {
        return;
    }
    copy->m_pkScene = m_pkScene ? NiCopyOf<NiAVObject>(context, m_pkScene) : nullptr;
    for (auto pos = m_kHash.GetFirstPos(); pos;)
    {
        const char* name = nullptr;
        NiAVObject* object = nullptr;
        m_kHash.GetNext(pos, name, object);
        if (NiAVObject* cloned = NiCopyOf<NiAVObject>(context, object))
        {
            copy->m_kHash.SetAt(name, cloned);
        }
    }
}

void NiDefaultAVObjectPalette::LoadBinary(NiSceneStream& stream)
{
    NiAVObjectPalette::LoadBinary(stream);
    m_pkScene = stream.ReadLinkNowAs<NiAVObject>();
    const uint32_t count = stream.ReadU32();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        const std::unique_ptr<char[]> name = stream.ReadCString();
        NiAVObject* object = stream.ReadLinkNowAs<NiAVObject>();
        if (name && object)
        {
            m_kHash.SetAt(name.get(), object);
        }
    }
}

void NiDefaultAVObjectPalette::SaveBinary(NiSceneStream& stream)
{
    NiAVObjectPalette::SaveBinary(stream);
    stream.WriteLinkId(m_pkScene);
    stream.WriteU32(m_kHash.GetCount());
    for (auto pos = m_kHash.GetFirstPos(); pos;)
    {
        const char* name = nullptr;
        NiAVObject* object = nullptr;
        m_kHash.GetNext(pos, name, object);
        stream.WriteCString(name);
        stream.WriteLinkId(object);
    }
}

bool NiDefaultAVObjectPalette::IsEqual(const NiObject* other) const
{
    if (!NiAVObjectPalette::IsEqual(other))
    {
        return false;
    }
    auto* palette = static_cast<NiDefaultAVObjectPalette*>(const_cast<NiObject*>(other));
    if (palette->GetCount() != GetCount())
    {
        return false;
    }
    for (auto pos = m_kHash.GetFirstPos(); pos;)
    {
        const char* name = nullptr;
        NiAVObject* object = nullptr;
        m_kHash.GetNext(pos, name, object);
        if (!palette->GetAVObject(name))
        {
            return false;
        }
    }
    return true;
}

void NiDefaultAVObjectPalette::GetDebugStrings(NiDebugStrings& strings) const
{
    NiAVObjectPalette::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiDefaultAVObjectPalette"));
}
