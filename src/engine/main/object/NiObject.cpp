#include "engine/main/object/NiObject.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cstring>

const NiClassRecord NiObject::ms_kClassRecord("NiObject", nullptr);

NiObject* NiObject::CreateCopy(NiCloneContext&)
{
    return this;
}

void NiObject::LoadBinary(NiSceneStream& stream)
{
    const uint32_t version = stream.GetFileVersion();
    if (version >= NiSceneStream::GetVersion(5, 0, 0, 6) &&
        version <= NiSceneStream::GetVersion(10, 1, 0, 113))
    {
        SetAllocGroup(stream.GetGroupByIndex(stream.ReadU32()));
    }
}

void NiObject::LinkObjects(NiSceneStream&) {}

bool NiObject::RegisterForStream(NiSceneStream& stream)
{
    return stream.AddSaveObject(this);
}

void NiObject::RegisterHeld(NiSceneStream& stream, std::initializer_list<NiObject*> held)
{
    for (NiObject* object : held)
    {
        if (object)
        {
            object->RegisterForStream(stream);
        }
    }
}

bool NiObject::RegisterWithHeld(bool registered, NiSceneStream& stream,
                                std::initializer_list<NiObject*> held)
{
    if (registered)
    {
        RegisterHeld(stream, held);
    }
    return registered;
}

void NiObject::SaveBinary(NiSceneStream&) {}

bool NiObject::IsEqual(const NiObject* other) const
{
    return other && std::strcmp(GetClassName(), other->GetClassName()) == 0;
}

void NiObject::GetDebugStrings(NiDebugStrings& strings) const
{
    strings.push_back(NiDebugClassHeader("NiObject"));
    strings.push_back(NiDebugString("this", static_cast<const void*>(this)));
    strings.push_back(NiDebugString("m_uiRefCount", GetRefCount()));
}

void NiObject::FinishCopy(NiCloneContext& context)
{
    context.m_kFinishedMap.SetAt(this, true);
}

void NiObject::AfterLinkObjects(NiSceneStream&) {}

NiObject* NiObject::Clone()
{
    NiCloneContext context;
    return Clone(context);
}

NiObject* NiObject::Clone(NiCloneContext& context)
{
    NiObject* copy = CreateCopy(context);
    FinishCopy(context);
    return copy;
}

NiObject* NiObject::CreateSharedCopy(NiCloneContext& context)
{
    NiObject* copy = nullptr;
    if (context.m_kCloneMap.GetAt(this, copy))
    {
        return copy;
    }
    return CreateCopy(context);
}

NiRefPtr<NiObject> NiObject::CreateDeepCopy()
{
    // The stream holds this object as a root while it saves; callers keep
    // their own reference, as with every temporary engine reference.
    NiSceneStream stream;
    stream.AddRoot(this);
    std::unique_ptr<char[]> buffer;
    uint32_t size = 0;
    if (!stream.SaveToBuffer(buffer, size) || !stream.LoadFromBuffer(buffer.get(), size) ||
        stream.GetRootCount() == 0)
    {
        return nullptr;
    }
    return stream.GetRootAt(0);
}

void NiObject::CopyFieldsTo(NiObject* destination, NiCloneContext& context) const
{
    context.m_kCloneMap.SetAt(const_cast<NiObject*>(this), destination);
}
