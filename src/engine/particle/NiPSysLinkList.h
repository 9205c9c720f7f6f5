#pragma once
// The lists of links a particle object streams itself: the modifiers of a
// system, the meshes of a mesh modifier or emitter. A list is stored as its
// count, then one link id an object.

#include "engine/main/object/NiRefPtr.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysLinkReport.h"

#include <cstdint>
#include <vector>

// Resolves the next link list of the link pass, handing each linked object to
// take. A link that names no object is reported under what and skipped.
template <class T, class Take>
void NiPSysLinkEach(NiSceneStream& stream, const char* what, Take take)
{
    const uint32_t count = stream.NextLinkCount();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        if (T* object = stream.LookupLinkedObjectAs<T>())
        {
            take(object);
        }
        else if (!stream.IsDamaged())
        {
            NiPSysReportMissingLink(stream, what);
        }
    }
}

// Adds every object of the list to the objects saved.
template <class T>
void NiPSysRegisterEach(NiSceneStream& stream, const std::vector<NiRefPtr<T>>& list)
{
    for (const NiRefPtr<T>& object : list)
    {
        if (object)
        {
            object->RegisterForStream(stream);
        }
    }
}

template <class T>
void NiPSysWriteLinks(NiSceneStream& stream, const std::vector<NiRefPtr<T>>& list)
{
    stream.WriteU32(static_cast<uint32_t>(list.size()));
    for (const NiRefPtr<T>& object : list)
    {
        stream.WriteLinkId(object);
    }
}
