#include "engine/main/scene/NiDefaultAVObjectPalette.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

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

// The scene root and the named objects: the root's link, a 32-bit count,
// then a name and a link an entry, all resolved as read; an entry without a
// name or an object is dropped. Palettes compare by the names they know, the
// other palette looking up in its scene a name it has not met yet. A copy,
// once the clone is done, holds the clones of the root and of the objects
// cloned too. Nothing is listed.
struct NiPaletteObjectsField : NiFieldCommon<NiPaletteObjectsField>
{
    using Palette = NiDefaultAVObjectPalette;

    void Load(Palette& palette, NiSceneStream& stream) const
    {
        palette.m_pkScene = stream.ReadLinkNowAs<NiAVObject>();
        const uint32_t count = stream.ReadU32();
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            const std::unique_ptr<char[]> name = stream.ReadCString();
            NiAVObject* object = stream.ReadLinkNowAs<NiAVObject>();
            if (name && object)
            {
                palette.m_kHash.SetAt(name.get(), object);
            }
        }
    }
    void Save(const Palette& palette, NiSceneStream& stream) const
    {
        stream.WriteLinkId(palette.m_pkScene);
        stream.WriteU32(palette.m_kHash.GetCount());
        ForEachEntry(palette, [&](const char* name, NiAVObject* object) {
            stream.WriteCString(name);
            stream.WriteLinkId(object);
        });
    }
    bool Equal(const Palette& a, const Palette& b) const
    {
        if (a.GetCount() != b.GetCount())
        {
            return false;
        }
        bool same = true;
        ForEachEntry(a, [&](const char* name, NiAVObject*) {
            same = same && const_cast<Palette&>(b).GetAVObject(name);
        });
        return same;
    }
    void Copy(const Palette&, Palette&) const {}
    void Remap(NiCloneContext& context, const Palette& from, Palette& to) const
    {
        to.m_pkScene = from.m_pkScene ? NiCopyOf<NiAVObject>(context, from.m_pkScene) : nullptr;
        ForEachEntry(from, [&](const char* name, NiAVObject* object) {
            if (NiAVObject* cloned = NiCopyOf<NiAVObject>(context, object))
            {
                to.m_kHash.SetAt(name, cloned);
            }
        });
    }
    void Debug(const Palette&, NiDebugStrings&) const {}

private:
    // Calls visit(name, object) for each entry of the map.
    template <class Visit> static void ForEachEntry(const Palette& palette, Visit visit)
    {
        for (auto pos = palette.m_kHash.GetFirstPos(); pos;)
        {
            const char* name = nullptr;
            NiAVObject* object = nullptr;
            palette.m_kHash.GetNext(pos, name, object);
            visit(name, object);
        }
    }
};

constexpr auto NiDefaultAVObjectPalette::Fields()
{
    return std::tuple{NiPaletteObjectsField{}};
}

NI_IMPLEMENT_FIELD_CLASS(NiDefaultAVObjectPalette, NiAVObjectPalette);
