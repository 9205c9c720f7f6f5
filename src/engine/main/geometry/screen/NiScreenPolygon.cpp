/*
 * Implements a flat polygon that carries its own property state and is handed to the renderer in
 * one call. The field list drives the base class's copying, streaming, comparing and debug output,
 * and each override calls that base first, then deals with the property state, which the list
 * leaves out. Properties travel through a file as links: loading reads the link ids, and linking
 * later turns them into objects and attaches them.
 */
#include "engine/main/geometry/screen/NiScreenPolygon.h"

#include "engine/main/geometry/CopyOfArray.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"

// The vertex count stands first because the three arrays after it take their length from it. The
// two Flagged arrays are the ones that may be null.
constexpr auto NiScreenPolygon::Fields()
{
    return std::tuple{
        NiField(&Self::m_usVertices, "m_usVertices"),
        NiArrayField(&Self::m_pkVertex, &Self::m_usVertices, "m_pkVertex"),
        NiArrayField(&Self::m_pkTexture, &Self::m_usVertices, "m_pkTexture").Flagged(),
        NiArrayField(&Self::m_pkColor, &Self::m_usVertices, "m_pkColor").Flagged(),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiScreenPolygon, NiObject);

namespace {
// Default instances are the process's own and never go into a file.
NiProperty* SavedProperty(const NiPropertySet& state, uint32_t type)
{
    NiProperty* property = state.GetProperty(type);
    return property == NiProperty::GetDefaultProperty(type) ? nullptr : property;
}

} // namespace

NiScreenPolygon::NiScreenPolygon() : m_spPropertyState(new NiPropertySet) {}

NiScreenPolygon::NiScreenPolygon(uint16_t vertices, const NiPoint3* positions,
                                 const NiTexCoordPair* textures, const NiColorA* colors)
    : m_spPropertyState(new NiPropertySet), m_usVertices(vertices),
      m_pkVertex(CopyOfArray(positions, vertices)), m_pkTexture(CopyOfArray(textures, vertices)),
      m_pkColor(CopyOfArray(colors, vertices))
{
}

NiScreenPolygon::~NiScreenPolygon()
{
    // Runs while the arrays and the property state still exist, since members are destroyed only
    // after this body.
    NiRenderer::ReleaseScreenPolygonData(this);
}

void NiScreenPolygon::Draw(NiRenderer* renderer)
{
    if (!renderer)
    {
        return;
    }
    // The polygon's own states replace whatever the scene left behind.
    renderer->SetStateOverride(m_spPropertyState, nullptr);
    renderer->ClearStateOverride();
    renderer->DrawScreenPolygon(this);
}

NiObject* NiScreenPolygon::CreateCopy(NiCloneContext& context)
{
    auto* copy = static_cast<NiScreenPolygon*>(FieldObject::CreateCopy(context));
    // The set is not a listed field, so it is built here from the original's. AttachProperty on
    // the copy then leaves the original alone.
    copy->m_spPropertyState = new NiPropertySet(*m_spPropertyState);
    return copy;
}

void NiScreenPolygon::LoadBinary(NiSceneStream& stream)
{
    FieldObject::LoadBinary(stream);
    stream.ReadLinkArray();
    // The damage test comes first, so an earlier failure is not reported again as a bad vertex
    // count.
    if (!stream.IsDamaged() && m_usVertices < 3)
    {
        stream.SetDamaged("a screen polygon has fewer than three vertices");
    }
}

void NiScreenPolygon::LinkObjects(NiSceneStream& stream)
{
    FieldObject::LinkObjects(stream);
    const uint32_t count = stream.NextLinkCount();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        // Null links are normal here: SaveBinary writes one for each type that is unset or has the
        // default property.
        if (NiProperty* property = stream.LookupLinkedObjectAs<NiProperty>())
        {
            m_spPropertyState->SetProperty(property);
        }
    }
}

bool NiScreenPolygon::RegisterForStream(NiSceneStream& stream)
{
    if (!FieldObject::RegisterForStream(stream))
    {
        return false;
    }
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        RegisterHeld(stream, {SavedProperty(*m_spPropertyState, type)});
    }
    return true;
}

void NiScreenPolygon::SaveBinary(NiSceneStream& stream)
{
    FieldObject::SaveBinary(stream);
    // The count is fixed and every type gets a link, null or not, which gives the counted array
    // that ReadLinkArray takes back.
    stream.WriteU32(NiProperty::MAX_TYPES);
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        stream.WriteLinkId(SavedProperty(*m_spPropertyState, type));
    }
}

bool NiScreenPolygon::IsEqual(const NiObject* other) const
{
    if (!FieldObject::IsEqual(other))
    {
        return false;
    }
    const auto* polygon = static_cast<const NiScreenPolygon*>(other);
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        // Compares pointers, so two polygons holding separate properties with the same contents
        // are unequal.
        if (m_spPropertyState->GetProperty(type) != polygon->m_spPropertyState->GetProperty(type))
        {
            return false;
        }
    }
    return true;
}

void NiScreenPolygon::GetDebugStrings(NiDebugStrings& strings) const
{
    FieldObject::GetDebugStrings(strings);
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        const NiProperty* property = m_spPropertyState->GetProperty(type);
        if (property)
        {
            strings.push_back(
                NiDebugString(property->GetClassName(), static_cast<const void*>(property)));
        }
    }
}
