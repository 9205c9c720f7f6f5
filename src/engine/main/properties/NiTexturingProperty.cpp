/*
 * Manages the texture maps of a property in two arrays of owned raw pointers: the numbered slots,
 * and shader maps in an array created on demand. Loading takes two passes. LoadBinary reads each
 * map and pushes link counts onto the stream, then LinkObjects takes the counts back in the same
 * order and attaches the textures. Saving writes one current layout, while loading also accepts
 * older ones. Maps with extra values, such as bump maps, get their streaming, copying and
 * comparison from ExtraFieldsMap and a field list.
 */
#include "engine/main/properties/NiTexturingProperty.h"

#include "engine/main/object/NiSameObjects.h"
#include "engine/main/stream/NiFieldList.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/main/texture/NiSourceTexture.h"

NI_IMPLEMENT_CLASS(NiTexturingProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiTexturingProperty)

namespace {
// Both tables are indexed by the stored mode; their lengths, 4 and 6, are repeated in
// Map::AddDebugStrings and must change with them.
const char* const ClampNames[] = {"CLAMP_S_CLAMP_T", "CLAMP_S_WRAP_T", "WRAP_S_CLAMP_T",
                                  "WRAP_S_WRAP_T"};
const char* const FilterNames[] = {"FILTER_NEAREST",         "FILTER_BILERP",
                                   "FILTER_TRILERP",         "FILTER_NEAREST_MIPNEAREST",
                                   "FILTER_NEAREST_MIPLERP", "FILTER_BILERP_MIPNEAREST"};

constexpr uint32_t InitialSlots = 7;

const char* SlotLabel(uint32_t slot)
{
    switch (slot)
    {
    case 1:
        return "MultiTexture Dark Map";
    case 2:
        return "MultiTexture Detail Map";
    case 3:
        return "MultiTexture Gloss Map";
    case 4:
        return "MultiTexture Glow Map";
    case 5:
        return "MultiTexture Bump Map";
    default:
        return "MultiTexture Decal Map";
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Maps

NiTexturingProperty::Map::Map(NiTexture* texture, uint32_t index, ClampMode clamp,
                              FilterMode filter, NiTextureTransform* transform)
    : m_spTexture(texture), m_eClampMode(clamp), m_eFilterMode(filter), m_uiIndex(index),
      m_pkTextureTransform(transform)
{
}

void NiTexturingProperty::Map::LoadBinary(NiSceneStream& stream)
{
    const uint32_t version = stream.GetFileVersion();
    // Only takes the link from the file; m_spTexture is filled in later by
    // NiTexturingProperty::LinkObjects.
    stream.ReadObjectLink();
    m_eClampMode = stream.ReadU32();
    m_eFilterMode = stream.ReadU32();
    m_uiIndex = stream.ReadU32();
    m_sL = static_cast<int16_t>(stream.ReadU16());
    m_sK = static_cast<int16_t>(stream.ReadU16());
    // Older files have one more 16-bit value here. It is read and dropped so that the next read
    // starts at the right place.
    if (version < NiSceneStream::GetVersion(4, 1, 0, 16))
    {
        stream.ReadU16();
    }
    // The version test comes first so that the presence byte is read only from files that have
    // one.
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 10) && stream.ReadU8() == 1)
    {
        m_pkTextureTransform = std::make_unique<NiTextureTransform>();
        m_pkTextureTransform->LoadBinary(stream);
    }
}

// Writes the newest layout with no version test: no extra 16-bit value, and a presence byte for
// the transform every time.
void NiTexturingProperty::Map::SaveBinary(NiSceneStream& stream) const
{
    stream.WriteLinkId(m_spTexture);
    stream.WriteU32(m_eClampMode);
    stream.WriteU32(m_eFilterMode);
    stream.WriteU32(m_uiIndex);
    stream.WriteU16(static_cast<uint16_t>(m_sL));
    stream.WriteU16(static_cast<uint16_t>(m_sK));
    stream.WriteBool(m_pkTextureTransform != nullptr);
    if (m_pkTextureTransform)
    {
        m_pkTextureTransform->SaveBinary(stream);
    }
}

bool NiTexturingProperty::Map::IsEqual(const Map& other) const
{
    if (!NiSameObject(m_spTexture, other.m_spTexture))
    {
        return false;
    }
    if (m_eClampMode != other.m_eClampMode || m_eFilterMode != other.m_eFilterMode ||
        m_uiIndex != other.m_uiIndex || m_sL != other.m_sL || m_sK != other.m_sK)
    {
        return false;
    }
    // The negations reduce both pointers to present or absent. One transform against none is a
    // difference; two are compared by value, not by address.
    if (!m_pkTextureTransform != !other.m_pkTextureTransform ||
        (m_pkTextureTransform && !(*m_pkTextureTransform == *other.m_pkTextureTransform)))
    {
        return false;
    }
    // Gives a map class with fields of its own the last word, reached only when the common part
    // matches.
    return IsEqualExtra(other);
}

// The texture is shared with the destination, the transform is duplicated. Without a transform
// here the destination keeps the one it has, which is none for the new maps made by Copy.
void NiTexturingProperty::Map::CopyTo(Map& destination) const
{
    destination.m_spTexture = m_spTexture;
    destination.m_eClampMode = m_eClampMode;
    destination.m_eFilterMode = m_eFilterMode;
    destination.m_uiIndex = m_uiIndex;
    destination.m_sL = m_sL;
    destination.m_sK = m_sK;
    if (const NiTextureTransform* t = m_pkTextureTransform.get())
    {
        // This constructor computes the matrix, so the copy is up to date even if the source was
        // still dirty.
        destination.m_pkTextureTransform = std::make_unique<NiTextureTransform>(
            t->m_afTranslate[0], t->m_afTranslate[1], t->m_fRotate, t->m_afScale[0],
            t->m_afScale[1], t->m_afCenter[0], t->m_afCenter[1], t->m_uiMethod);
    }
}

std::unique_ptr<NiTexturingProperty::Map> NiTexturingProperty::Map::Copy() const
{
    auto copy = std::make_unique<Map>();
    CopyTo(*copy);
    return copy;
}

void NiTexturingProperty::Map::AddDebugStrings(NiDebugStrings& strings) const
{
    strings.push_back(NiDebugString("m_spTexture ", static_cast<const void*>(m_spTexture.Get())));
    strings.push_back(NiEnumDebugString("m_eClamp ", m_eClampMode, ClampNames, 4));
    strings.push_back(NiEnumDebugString("m_eFilter ", m_eFilterMode, FilterNames, 6));
    strings.push_back(NiDebugString("m_uiTexCoord ", m_uiIndex));
    strings.push_back(NiDebugString("m_sL", m_sL));
    strings.push_back(NiDebugString("m_sK", m_sK));
}

template <class Derived>
void NiTexturingProperty::ExtraFieldsMap<Derived>::LoadBinary(NiSceneStream& stream)
{
    Map::LoadBinary(stream);
    // The extra fields follow the common map data in the file, and SaveBinary writes them in that
    // order too.
    NiFields::Load(static_cast<Derived&>(*this), stream, Derived::Fields());
}

template <class Derived>
void NiTexturingProperty::ExtraFieldsMap<Derived>::SaveBinary(NiSceneStream& stream) const
{
    Map::SaveBinary(stream);
    NiFields::Save(static_cast<const Derived&>(*this), stream, Derived::Fields());
}

template <class Derived>
std::unique_ptr<NiTexturingProperty::Map> NiTexturingProperty::ExtraFieldsMap<Derived>::Copy() const
{
    // Creates the derived class, not a plain Map, so the extra fields have somewhere to go; CopyTo
    // handles just the common part.
    auto copy = std::make_unique<Derived>();
    CopyTo(*copy);
    NiFields::CopyValues(static_cast<const Derived&>(*this), *copy, Derived::Fields());
    return copy;
}

template <class Derived>
bool NiTexturingProperty::ExtraFieldsMap<Derived>::IsEqualExtra(const Map& other) const
{
    // Yields null when the other map is of a different kind, which then counts as unequal.
    const auto* typed = dynamic_cast<const Derived*>(&other);
    return typed && NiFields::Equal(static_cast<const Derived&>(*this), *typed, Derived::Fields());
}

template <class Derived>
void NiTexturingProperty::ExtraFieldsMap<Derived>::AddDebugStrings(NiDebugStrings& strings) const
{
    if (Derived::DebugHeading)
    {
        strings.push_back(Derived::DebugHeading);
    }
    NiFields::Debug(static_cast<const Derived&>(*this), strings, Derived::Fields());
    Map::AddDebugStrings(strings);
}

// The order of the entries is the order of the values in the file.
constexpr auto NiTexturingProperty::BumpMap::Fields()
{
    return std::tuple{
        NiField(&BumpMap::m_fLumaScale, "m_fLumaScale"),
        NiField(&BumpMap::m_fLumaOffset, "m_fLumaOffset"),
        NiField(&BumpMap::m_fBumpMat00, "m_fBumpMat00"),
        NiField(&BumpMap::m_fBumpMat01, "m_fBumpMat01"),
        NiField(&BumpMap::m_fBumpMat10, "m_fBumpMat10"),
        NiField(&BumpMap::m_fBumpMat11, "m_fBumpMat11"),
    };
}

constexpr auto NiTexturingProperty::ShaderMap::Fields()
{
    return std::tuple{NiField(&ShaderMap::m_uiID, "m_uiID")};
}

// The member templates are defined in this source file, so they are instantiated here for other
// users. This has to follow both Fields bodies, whose return types are deduced.
template class NiTexturingProperty::ExtraFieldsMap<NiTexturingProperty::BumpMap>;
template class NiTexturingProperty::ExtraFieldsMap<NiTexturingProperty::ShaderMap>;

// ---------------------------------------------------------------------------
// Property

NiTexturingProperty::NiTexturingProperty() : m_kMaps(InitialSlots, 1) {}

NiTexturingProperty::NiTexturingProperty(NiPixelData* pixels) : NiTexturingProperty()
{
    // Holds a reference while the map is being made; once the map has its own, this one can go.
    NiSourceTexturePtr texture = NiSourceTexture::Create(pixels, NiTexture::ms_kDefaultPrefs);
    auto map = std::make_unique<Map>();
    map->m_spTexture = texture.Get();
    SetMap(BASE_INDEX, std::move(map));
}

NiTexturingProperty::~NiTexturingProperty()
{
    DeleteMaps();
}

// The arrays hold raw pointers, so each map is deleted by hand before its array is emptied.
// Resetting the shader array brings its count back to 0, which lets LoadBinary reuse this on a
// property already filled.
void NiTexturingProperty::DeleteMaps()
{
    for (uint32_t i = 0; i < m_kMaps.GetSize(); ++i)
    {
        delete m_kMaps.GetAt(i);
    }
    m_kMaps.RemoveAll();
    if (m_pkShaderMaps)
    {
        for (uint32_t i = 0; i < m_pkShaderMaps->GetSize(); ++i)
        {
            delete m_pkShaderMaps->GetAt(i);
        }
        m_pkShaderMaps.reset();
    }
}

// Takes ownership of the map and deletes the one it replaces; a null map empties the slot. Slot 7
// on an array with room for 7 grows it to 8 first.
void NiTexturingProperty::SetMap(uint32_t slot, std::unique_ptr<Map> map)
{
    if (slot >= m_kMaps.GetAllocatedSize())
    {
        m_kMaps.SetSize(slot + 1);
    }
    delete m_kMaps.GetAt(slot);
    m_kMaps.SetAt(slot, map.release());
    UpdateMultiTexture();
}

void NiTexturingProperty::UpdateMultiTexture()
{
    m_bMultiTexture = false;
    // Starts at 1 because the base map alone does not make a property multi-textured; a map in one
    // later slot is enough.
    for (uint32_t i = 1; i < m_kMaps.GetSize(); ++i)
    {
        m_bMultiTexture = m_bMultiTexture || m_kMaps.GetAt(i) != nullptr;
    }
}

// The bump slot has six more values in the file. A plain Map would leave them unread, and the
// following reads would be out of step.
std::unique_ptr<NiTexturingProperty::Map> NiTexturingProperty::NewMapFor(uint32_t slot)
{
    if (slot == BUMP_INDEX)
    {
        return std::make_unique<BumpMap>();
    }
    return std::make_unique<Map>();
}

void NiTexturingProperty::SetFirstArrayRef(NiTexture* texture)
{
    // Makes a map with default settings if the base slot is empty; otherwise only the texture
    // changes and the map's modes and transform remain.
    if (!m_kMaps.GetAt(BASE_INDEX))
    {
        SetMap(BASE_INDEX, std::make_unique<Map>());
    }
    m_kMaps.GetAt(BASE_INDEX)->m_spTexture = texture;
}

// Returns a bit per texture coordinate set, for sets 0 to 7. A set loses its bit as soon as one
// map using it clamps or has a transform: a clamped map on set 2 turns 0xFF into 0xFB. Empty slots
// change nothing.
uint32_t NiTexturingProperty::GetWrapOnlySetMask() const
{
    uint32_t mask = 0xFF;
    auto clear = [&mask](const Map* map) {
        if (map && (map->m_eClampMode != WRAP_S_WRAP_T || map->m_pkTextureTransform))
        {
            // The remainder keeps the shift below the 32 bits of the mask; a larger shift would be
            // undefined.
            mask &= ~(1u << (map->m_uiIndex % 32));
        }
    };
    for (uint32_t i = 0; i < m_kMaps.GetSize(); ++i)
    {
        clear(m_kMaps.GetAt(i));
    }
    for (uint32_t i = 0; i < GetShaderMapCount(); ++i)
    {
        clear(m_pkShaderMaps->GetAt(i));
    }
    return mask;
}

void NiTexturingProperty::PutShaderMap(uint32_t index, ShaderMap* map)
{
    // Owns the map from the first line on, so a path that does not store it still frees it.
    std::unique_ptr<ShaderMap> owned(map);
    if (!m_pkShaderMaps)
    {
        m_pkShaderMaps = std::make_unique<NiArrayTpl<ShaderMap*>>(0, 1);
    }
    // An index in use has its map replaced, and a null map empties that place. Past the end, null
    // stores nothing and does not grow the array.
    if (index < m_pkShaderMaps->GetSize())
    {
        delete m_pkShaderMaps->GetAt(index);
        m_pkShaderMaps->SetAt(index, owned.release());
        return;
    }
    if (owned)
    {
        if (index >= m_pkShaderMaps->GetAllocatedSize())
        {
            m_pkShaderMaps->SetSize(index + 1);
        }
        m_pkShaderMaps->SetAt(index, owned.release());
    }
}

NiObject* NiTexturingProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiTexturingProperty;
    CopyFieldsTo(copy, context);
    copy->m_eApplyMode = m_eApplyMode;
    // Copied by hand, since SetMap does not count decals.
    copy->m_uiDecals = m_uiDecals;
    for (uint32_t i = 0; i < m_kMaps.GetSize(); ++i)
    {
        if (const Map* map = m_kMaps.GetAt(i))
        {
            copy->SetMap(i, map->Copy());
        }
    }
    copy->m_bMultiTexture = m_bMultiTexture;
    for (uint32_t i = 0; i < GetShaderMapCount(); ++i)
    {
        if (const ShaderMap* map = m_pkShaderMaps->GetAt(i))
        {
            // The downcast holds because Copy on a shader map creates a ShaderMap, though it
            // returns a Map pointer.
            copy->PutShaderMap(i, static_cast<ShaderMap*>(map->Copy().release()));
        }
    }
    return copy;
}

void NiTexturingProperty::LoadBinary(NiSceneStream& stream)
{
    NiProperty::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    m_eApplyMode = stream.ReadU32();
    const uint32_t fileSlots = stream.ReadU32();
    // Checked before the count is used as an array size, so a damaged file cannot ask for a huge
    // one.
    if (fileSlots > MaxMapSlots)
    {
        stream.SetDamaged("a texturing property with too many map slots");
        return;
    }
    DeleteMaps();
    // Files before the bump slot existed store decals from slot 5 on: they
    // move up one slot and slot 5 stays empty.
    const bool noBumpSlot = version < NiSceneStream::GetVersion(3, 3, 0, 13);
    // An old file with 7 slots needs 8 here: its slots 5 and 6 become 6 and 7. With 5 slots or
    // fewer nothing moves.
    const uint32_t slots = noBumpSlot && fileSlots > BUMP_INDEX ? fileSlots + 1 : fileSlots;
    m_kMaps.SetSize(slots);
    // LinkObjects expects this sequence: the slot count, then a 1 or 0 for each slot.
    stream.PushLinkCount(slots);
    for (uint32_t i = 0; i < fileSlots && !stream.IsDamaged(); ++i)
    {
        uint32_t slot = i;
        if (noBumpSlot && i >= BUMP_INDEX)
        {
            if (i == BUMP_INDEX)
            {
                // Stands for the bump slot that the file lacks. Without this 0, the counts of all
                // later slots would be taken one place too early.
                stream.PushLinkCount(0);
            }
            slot = i + 1;
        }
        const bool present = stream.ReadPresence();
        stream.PushLinkCount(present ? 1 : 0);
        if (present)
        {
            std::unique_ptr<Map> map = NewMapFor(slot);
            map->LoadBinary(stream);
            m_kMaps.SetAt(slot, map.release());
        }
    }
    if (version >= NiSceneStream::GetVersion(5, 0, 0, 17) && !stream.IsDamaged())
    {
        const uint32_t count = stream.ReadU32();
        if (count > MaxMapSlots)
        {
            stream.SetDamaged("a texturing property with too many shader maps");
            return;
        }
        stream.PushLinkCount(count);
        // With no shader maps the array pointer stays null, which IsEqual tells apart from an
        // empty array.
        if (count)
        {
            m_pkShaderMaps = std::make_unique<NiArrayTpl<ShaderMap*>>(count, 1);
        }
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            const bool present = stream.ReadU8() != 0;
            stream.PushLinkCount(present ? 1 : 0);
            if (present)
            {
                auto map = std::make_unique<ShaderMap>();
                map->LoadBinary(stream);
                m_pkShaderMaps->SetAt(i, map.release());
            }
        }
    }
    // The loop stores maps directly with SetAt, bypassing SetMap, so the flag is worked out once
    // here.
    UpdateMultiTexture();
}

void NiTexturingProperty::LinkObjects(NiSceneStream& stream)
{
    NiProperty::LinkObjects(stream);
    const uint32_t slots = stream.NextLinkCount();
    // Decals are recounted from the links, so the total starts from zero.
    m_uiDecals = 0;
    for (uint32_t i = 0; i < slots; ++i)
    {
        if (!stream.NextLinkCount())
        {
            continue;
        }
        // Looked up before the slot is tested, so the link is used up even when there is no map to
        // receive the texture.
        NiTexture* texture = stream.LookupLinkedObjectAs<NiTexture>();
        if (Map* map = m_kMaps.GetAt(i))
        {
            map->m_spTexture = texture;
            if (i >= DECAL_BASE)
            {
                ++m_uiDecals;
            }
        }
    }
    // Must be the same version test as in LoadBinary; for older files no shader count was pushed.
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(5, 0, 0, 17))
    {
        const uint32_t count = stream.NextLinkCount();
        for (uint32_t i = 0; i < count; ++i)
        {
            if (!stream.NextLinkCount())
            {
                continue;
            }
            NiTexture* texture = stream.LookupLinkedObjectAs<NiTexture>();
            if (ShaderMap* map = GetShaderMap(i))
            {
                map->m_spTexture = texture;
            }
        }
    }
}

bool NiTexturingProperty::RegisterForStream(NiSceneStream& stream)
{
    if (!NiProperty::RegisterForStream(stream))
    {
        return false;
    }
    // Passes registration on to the textures in both arrays, skipping empty slots and maps without
    // a texture.
    for (uint32_t i = 0; i < m_kMaps.GetSize(); ++i)
    {
        if (Map* map = m_kMaps.GetAt(i); map && map->m_spTexture)
        {
            map->m_spTexture->RegisterForStream(stream);
        }
    }
    for (uint32_t i = 0; i < GetShaderMapCount(); ++i)
    {
        if (ShaderMap* map = m_pkShaderMaps->GetAt(i); map && map->m_spTexture)
        {
            map->m_spTexture->RegisterForStream(stream);
        }
    }
    return true;
}

void NiTexturingProperty::SaveBinary(NiSceneStream& stream)
{
    NiProperty::SaveBinary(stream);
    stream.WriteU32(m_eApplyMode);
    // Writes every slot up to the array's size, the empty ones as a lone false, so that maps
    // return to the same slots on loading.
    stream.WriteU32(m_kMaps.GetSize());
    for (uint32_t i = 0; i < m_kMaps.GetSize(); ++i)
    {
        const Map* map = m_kMaps.GetAt(i);
        stream.WriteBool(map != nullptr);
        if (map)
        {
            map->SaveBinary(stream);
        }
    }
    // Written even when it is 0, because LoadBinary expects the count in files of the current
    // layout.
    stream.WriteU32(GetShaderMapCount());
    for (uint32_t i = 0; i < GetShaderMapCount(); ++i)
    {
        const ShaderMap* map = m_pkShaderMaps->GetAt(i);
        stream.WriteBool(map != nullptr);
        if (map)
        {
            map->SaveBinary(stream);
        }
    }
}

bool NiTexturingProperty::IsEqual(const NiObject* other) const
{
    if (!NiProperty::IsEqual(other))
    {
        return false;
    }
    // This unchecked cast relies on the base comparison having turned away null and objects of
    // other classes.
    const auto* property = static_cast<const NiTexturingProperty*>(other);
    if (m_eApplyMode != property->m_eApplyMode || GetMapCount() != property->GetMapCount())
    {
        return false;
    }
    // Two empty slots match, an empty one against a map does not, and two maps are compared by
    // content.
    auto samePair = [](const Map* a, const Map* b) {
        return (!a && !b) || (a && b && a->IsEqual(*b));
    };
    for (uint32_t i = 0; i < GetMapCount(); ++i)
    {
        if (!samePair(GetMap(i), property->GetMap(i)))
        {
            return false;
        }
    }
    // A missing array differs from an empty one, which PutShaderMap leaves behind when its first
    // call passes null.
    if (!m_pkShaderMaps != !property->m_pkShaderMaps)
    {
        return false;
    }
    if (GetShaderMapCount() != property->GetShaderMapCount())
    {
        return false;
    }
    for (uint32_t i = 0; i < GetShaderMapCount(); ++i)
    {
        if (!samePair(GetShaderMap(i), property->GetShaderMap(i)))
        {
            return false;
        }
    }
    return true;
}

void NiTexturingProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    NiProperty::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiTexturingProperty"));
    for (uint32_t i = 0; i < GetMapCount(); ++i)
    {
        if (const Map* map = GetMap(i))
        {
            strings.push_back(SlotLabel(i));
            map->AddDebugStrings(strings);
        }
    }
    for (uint32_t i = 0; i < GetShaderMapCount(); ++i)
    {
        if (const ShaderMap* map = GetShaderMap(i))
        {
            // Shader maps get no slot label; a heading, if their class defines one, comes from
            // AddDebugStrings.
            map->AddDebugStrings(strings);
        }
    }
}
