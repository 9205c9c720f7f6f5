/*
 * Holds what collision tests need for one scene object: a bounding volume in model and world
 * space, a world-space copy of the vertices, and a box tree over the triangles. When the object
 * moves, UpdateWorldData places the volume at once but only marks the vertices and the tree as out
 * of date. The vertices are then refreshed by UpdateWorldVertices. The collision mode also affects
 * the geometry data through ApplyKeepFlags, so changes of mode or scene object pass through it.
 * Modes of old files are translated by ConvertLegacyModes.
 */
#include "engine/collision/NiCollisionData.h"

#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/geometry/NiTriBasedGeomData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"

#include <vector>

NI_IMPLEMENT_CLASS(NiCollisionData, NiCollisionObject);
NI_IMPLEMENT_STREAM_CREATE(NiCollisionData)

namespace {
const char* const kPropagationNames[] = {"PROPAGATE_ON_SUCCESS", "PROPAGATE_ON_FAILURE",
                                         "PROPAGATE_ALWAYS", "PROPAGATE_NEVER"};
const char* const kCollisionNames[] = {"USE_OBB", "USE_TRI", "USE_ABV", "NOTEST", "USE_NIBOUND"};

template <size_t N>
std::string ModeLine(const char* label, uint32_t value, const char* const (&names)[N])
{
    // Modes are stored as read from the file without a range check, so the bound here keeps an
    // unknown value from indexing past the names.
    return NiDebugFormat("%s = %s", label, value < N ? names[value] : "UNKNOWN!!!");
}
} // namespace

NiCollisionData::NiCollisionData(NiAVObject* sceneObject) : NiCollisionObject(sceneObject) {}

NiCollisionData::~NiCollisionData() = default;

void NiCollisionData::SetSceneObject(NiAVObject* object)
{
    NiCollisionObject::SetSceneObject(object);
    // The new object's geometry data has not seen the current mode yet, so the flags are applied
    // again.
    ApplyKeepFlags(object, m_eCollisionMode);
}

void NiCollisionData::UpdateWorldData()
{
    if (m_spModelABV && m_spWorldABV && GetSceneObject())
    {
        m_spWorldABV->UpdateWorldData(*m_spModelABV, GetSceneObject()->GetWorldTransform());
    }
    // Transforming the vertices is put off until UpdateWorldVertices, so an object that moves
    // several times between requests pays for it once.
    m_bWorldVerticesStale = true;
    if (m_spOBBTree)
    {
        m_spOBBTree->AdvanceStamp();
    }
}

void NiCollisionData::ModelDataChanged()
{
    // World vertices sized for the old data would be overrun by larger data,
    // and the tree points into them: both are rebuilt on request.
    m_spOBBTree.reset();
    m_spWorldVertices.reset();
    m_usWorldVertexCount = 0;
}

void NiCollisionData::InitFromLegacyData(NiSceneStream& stream, uint32_t oldPropagation,
                                         bool hasVolume)
{
    // The old number is kept as it is; ConvertLegacyModes gives it its present meaning.
    m_ePropagationMode = oldPropagation;
    if (hasVolume)
    {
        SetModelABV(NiBoundingVolume::CreateFromStream(stream));
    }
}

void NiCollisionData::ConvertLegacyModes(uint32_t version)
{
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 6))
    {
        return;
    }
    struct LegacyMode
    {
        uint32_t m_ePropagation;
        bool m_bSetCollisionMode;
    };
    // Indexed by the old number. Old value 2 on an object with a volume becomes
    // PROPAGATE_ON_SUCCESS with USE_ABV; old value 4 becomes PROPAGATE_ALWAYS and leaves the
    // collision mode alone.
    static constexpr LegacyMode kLegacyModes[] = {{PROPAGATE_NEVER, true},
                                                  {PROPAGATE_NEVER, false},
                                                  {PROPAGATE_ON_SUCCESS, true},
                                                  {PROPAGATE_ALWAYS, true},
                                                  {PROPAGATE_ALWAYS, false}};
    if (m_ePropagationMode >= std::size(kLegacyModes))
    {
        return;
    }
    const LegacyMode& mode = kLegacyModes[m_ePropagationMode];
    m_ePropagationMode = mode.m_ePropagation;
    if (mode.m_bSetCollisionMode)
    {
        SetCollisionMode(m_spModelABV ? USE_ABV : USE_OBB);
    }
}

void NiCollisionData::SetModelABV(std::unique_ptr<NiBoundingVolume> volume)
{
    // The world volume is made from the model volume, so it is dropped with it; a null argument
    // leaves both empty.
    m_spWorldABV.reset();
    m_spModelABV = std::move(volume);
    if (!m_spModelABV)
    {
        return;
    }
    m_spWorldABV = m_spModelABV->Create();
    // Without a scene object there is no transform yet, and the world volume waits for
    // UpdateWorldData.
    if (GetSceneObject())
    {
        m_spWorldABV->UpdateWorldData(*m_spModelABV, GetSceneObject()->GetWorldTransform());
    }
}

void NiCollisionData::SetCollisionMode(uint32_t mode)
{
    m_eCollisionMode = mode;
    ApplyKeepFlags(GetSceneObject(), mode);
}

void NiCollisionData::ApplyKeepFlags(NiAVObject* object, uint32_t mode)
{
    auto* geometry = object ? NiDynamicCast<NiGeometry>(object) : nullptr;
    NiGeometryData* data = geometry ? geometry->GetModelData() : nullptr;
    // Only the modes that work on the triangles need the flags. They are added to those already
    // set and are not taken back when the mode changes later.
    if (data && (mode == USE_OBB || mode == USE_TRI))
    {
        data->SetKeepFlags(static_cast<uint8_t>(data->GetKeepFlags() | 0x33));
    }
}

void NiCollisionData::CreateWorldVertices()
{
    auto* geometry = NiDynamicCast<NiTriBasedGeom>(GetSceneObject());
    // An existing copy is kept, whatever its size, which is why a change of the model data has to
    // go through ModelDataChanged first.
    if (!geometry || m_spWorldVertices || geometry->GetVertexCount() == 0)
    {
        return;
    }
    m_usWorldVertexCount = geometry->GetVertexCount();
    m_spWorldVertices = std::make_unique<NiPoint3[]>(m_usWorldVertexCount);
    // The new array holds no transformed points yet, so the next update must not be skipped.
    m_bWorldVerticesStale = true;
}

void NiCollisionData::UpdateWorldVertices()
{
    auto* geometry = NiDynamicCast<NiGeometry>(GetSceneObject());
    if (!geometry || !m_spWorldVertices || !m_bWorldVerticesStale || !geometry->GetModelData())
    {
        return;
    }
    const NiGeometryData& data = *geometry->GetModelData();
    // The smallest of the three counts keeps both the reading and the writing in bounds: 100
    // active of 120 vertices with room for 80 transforms 80.
    const uint16_t count =
        std::min({data.GetActiveVertexCount(), data.GetVertexCount(), m_usWorldVertexCount});
    if (data.GetVertices())
    {
        NiTransformPoints(count, data.GetVertices(), m_spWorldVertices.get(),
                          geometry->GetWorldTransform());
    }
    m_bWorldVerticesStale = false;
}

// Builds the tree once; later calls return at once until ModelDataChanged drops it. Only triangle
// shapes and strips are accepted.
void NiCollisionData::CreateOBBTree(int binSize)
{
    auto* geometry = NiDynamicCast<NiTriBasedGeom>(GetSceneObject());
    const bool strips = NiDynamicCast<NiTriStrips>(GetSceneObject()) != nullptr;
    if (m_spOBBTree || !geometry || (!strips && !NiDynamicCast<NiTriShape>(GetSceneObject())))
    {
        return;
    }
    const auto* data = static_cast<const NiTriBasedGeomData*>(geometry->GetModelData());
    if (!data || !data->GetVertices())
    {
        return;
    }
    // The order matters: the array must exist before it can be filled, and its vertex count bounds
    // the triangle indices below.
    CreateWorldVertices();
    UpdateWorldVertices();
    if (!m_spWorldVertices)
    {
        return;
    }
    // Triangles naming a vertex the world copy does not hold, and the
    // degenerate joins of strips, are left out.
    std::vector<uint16_t> triangles;
    triangles.reserve(3u * data->GetTriangleCount());
    for (uint16_t t = 0; t < data->GetTriangleCount(); ++t)
    {
        uint16_t i[3];
        // Strips repeat vertices to join pieces: the run 1, 2, 2, 3 yields 1 2 2 and 2 2 3,
        // neither of which has an area.
        if (!data->GetTriangleIndices(t, i[0], i[1], i[2]) || i[0] >= m_usWorldVertexCount ||
            i[1] >= m_usWorldVertexCount || i[2] >= m_usWorldVertexCount ||
            (strips && (i[0] == i[1] || i[1] == i[2] || i[0] == i[2])))
        {
            continue;
        }
        triangles.insert(triangles.end(), {i[0], i[1], i[2]});
    }
    // Counted again because triangles may have been left out; if none remain, no tree is made.
    const auto count = static_cast<uint16_t>(triangles.size() / 3);
    if (count == 0)
    {
        return;
    }
    m_spOBBTree = std::make_unique<NiBoxTreeRoot>(count, triangles.data(), data->GetVertices(),
                                                  m_spWorldVertices.get(), binSize);
    // The boxes are built in model space; the next query places them.
    m_spOBBTree->AdvanceStamp();
}

NiObject* NiCollisionData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiCollisionData;
    CopyFieldsTo(copy, context);
    copy->m_ePropagationMode = m_ePropagationMode;
    copy->m_eCollisionMode = m_eCollisionMode;
    if (m_spModelABV)
    {
        // The copy gets its own clone of the volume, and SetModelABV makes the matching world
        // volume. The vertex copy and the tree are not carried over.
        copy->SetModelABV(m_spModelABV->Clone());
    }
    return copy;
}

void NiCollisionData::LoadBinary(NiSceneStream& stream)
{
    NiCollisionObject::LoadBinary(stream);
    m_ePropagationMode = stream.ReadU32();
    // Older files have no such field, so the mode keeps the value it had before loading.
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 6))
    {
        m_eCollisionMode = stream.ReadU32();
    }
    if (stream.ReadU8() != 0)
    {
        m_spModelABV = NiBoundingVolume::CreateFromStream(stream);
        // The world volume is only created here; UpdateWorldData places it.
        m_spWorldABV = m_spModelABV ? m_spModelABV->Create() : nullptr;
    }
}

void NiCollisionData::LinkObjects(NiSceneStream& stream)
{
    NiCollisionObject::LinkObjects(stream);
    // This waits until after the base class has linked, since the flags go to the scene object's
    // geometry.
    if (stream.GetFileVersion() < NiSceneStream::GetVersion(10, 0, 1, 16))
    {
        ApplyKeepFlags(GetSceneObject(), m_eCollisionMode);
    }
}

void NiCollisionData::SaveBinary(NiSceneStream& stream)
{
    NiCollisionObject::SaveBinary(stream);
    stream.WriteU32(m_ePropagationMode);
    stream.WriteU32(m_eCollisionMode);
    stream.WriteU8(m_spModelABV ? 1 : 0);
    if (m_spModelABV)
    {
        m_spModelABV->SaveBinary(stream);
    }
}

bool NiCollisionData::IsEqual(const NiObject* other) const
{
    if (!NiCollisionObject::IsEqual(other))
    {
        return false;
    }
    const auto* data = NiDynamicCast<NiCollisionData>(const_cast<NiObject*>(other));
    if (!data || data->m_ePropagationMode != m_ePropagationMode ||
        data->m_eCollisionMode != m_eCollisionMode)
    {
        return false;
    }
    // With at least one volume missing, the objects are equal only if both are; past this point
    // both can be dereferenced.
    if (!m_spModelABV || !data->m_spModelABV)
    {
        return !m_spModelABV && !data->m_spModelABV;
    }
    // Volumes are matched by type alone; their dimensions take no part.
    return m_spModelABV->Type() == data->m_spModelABV->Type();
}

void NiCollisionData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiCollisionObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiCollisionData"));
    strings.push_back(ModeLine("m_ePropagationMode", m_ePropagationMode, kPropagationNames));
    strings.push_back(ModeLine("m_eCollisionMode", m_eCollisionMode, kCollisionNames));
    if (m_spModelABV)
    {
        m_spModelABV->AddViewerStrings("m_pkModelABV->Type", strings);
    }
    strings.push_back(NiDebugString("m_kLocalVelocity", m_kLocalVelocity));
    strings.push_back(NiDebugString("m_kWorldVelocity", m_kWorldVelocity));
}
