#include "engine/main/geometry/screen/NiScreenPolygon.h"
#include "engine/main/geometry/SameArrays.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiScreenPolygon, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiScreenPolygon);

namespace {
template <class T> std::unique_ptr<T[]> CopyOf(const T* source, uint16_t count)
{
    if (!source)
    {
        return nullptr;
    }
    auto copy = std::make_unique<T[]>(count);
    std::copy_n(source, count, copy.get());
    return copy;
}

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
      m_pkVertex(CopyOf(positions, vertices)), m_pkTexture(CopyOf(textures, vertices)),
      m_pkColor(CopyOf(colors, vertices))
{
}

NiScreenPolygon::~NiScreenPolygon()
{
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
    auto* copy =
        new NiScreenPolygon(m_usVertices, m_pkVertex.get(), m_pkTexture.get(), m_pkColor.get());
    NiObject::CopyFieldsTo(copy, context);
    copy->m_spPropertyState = new NiPropertySet(*m_spPropertyState);
    return copy;
}

void NiScreenPolygon::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    m_usVertices = stream.ReadU16();
    m_pkVertex = std::make_unique<NiPoint3[]>(m_usVertices);
    stream.ReadBytes(m_pkVertex.get(), 12u * m_usVertices);
    m_pkTexture.reset();
    if (stream.ReadPresence())
    {
        m_pkTexture = std::make_unique<NiTexCoordPair[]>(m_usVertices);
        stream.ReadBytes(m_pkTexture.get(), 8u * m_usVertices);
    }
    m_pkColor.reset();
    if (stream.ReadPresence())
    {
        m_pkColor = std::make_unique<NiColorA[]>(m_usVertices);
        stream.ReadBytes(m_pkColor.get(), 16u * m_usVertices);
    }
    stream.ReadLinkArray();
    if (!stream.IsDamaged() && m_usVertices < 3)
    {
        stream.SetDamaged("a screen polygon has fewer than three vertices");
    }
}

void NiScreenPolygon::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    const uint32_t count = stream.NextLinkCount();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        if (NiProperty* property = stream.LookupLinkedObjectAs<NiProperty>())
        {
            m_spPropertyState->SetProperty(property);
        }
    }
}

bool NiScreenPolygon::RegisterForStream(NiSceneStream& stream)
{
    if (!NiObject::RegisterForStream(stream))
    {
        return false;
    }
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        if (NiProperty* property = SavedProperty(*m_spPropertyState, type))
        {
            property->RegisterForStream(stream);
        }
    }
    return true;
}

void NiScreenPolygon::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteU16(m_usVertices);
    for (uint32_t i = 0; i < m_usVertices; ++i)
    {
        (m_pkVertex ? m_pkVertex[i] : NiPoint3::ZERO).SaveBinary(stream);
    }
    stream.WriteBool(m_pkTexture != nullptr);
    for (uint32_t i = 0; m_pkTexture && i < m_usVertices; ++i)
    {
        stream.WriteFloat(m_pkTexture[i].u);
        stream.WriteFloat(m_pkTexture[i].v);
    }
    stream.WriteBool(m_pkColor != nullptr);
    for (uint32_t i = 0; m_pkColor && i < m_usVertices; ++i)
    {
        m_pkColor[i].SaveBinary(stream);
    }
    stream.WriteU32(NiProperty::MAX_TYPES);
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        stream.WriteLinkId(SavedProperty(*m_spPropertyState, type));
    }
}

bool NiScreenPolygon::IsEqual(const NiObject* other) const
{
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const auto* polygon = static_cast<const NiScreenPolygon*>(other);
    if (m_usVertices != polygon->m_usVertices ||
        !SameArrays(m_pkVertex.get(), polygon->m_pkVertex.get(), m_usVertices) ||
        !SameArrays(m_pkTexture.get(), polygon->m_pkTexture.get(), m_usVertices) ||
        !SameArrays(m_pkColor.get(), polygon->m_pkColor.get(), m_usVertices))
    {
        return false;
    }
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        if (m_spPropertyState->GetProperty(type) != polygon->m_spPropertyState->GetProperty(type))
        {
            return false;
        }
    }
    return true;
}

void NiScreenPolygon::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiScreenPolygon"));
    strings.push_back(NiDebugString("m_usVertices", m_usVertices));
    strings.push_back(NiDebugString("m_pkVertex", static_cast<const void*>(m_pkVertex.get())));
    strings.push_back(NiDebugString("m_pkTexture", static_cast<const void*>(m_pkTexture.get())));
    strings.push_back(NiDebugString("m_pkColor", static_cast<const void*>(m_pkColor.get())));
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
