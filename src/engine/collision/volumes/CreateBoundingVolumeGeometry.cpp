/*
 * Builds a wireframe scene node that shows a bounding volume. CreateBoundingVolumeGeometry picks
 * the route by kind: a union is walked recursively into nested nodes, a half-space gets its own
 * mesh when a size is given, and other kinds go through MeshOf. The mesh builders gather vertices
 * and triangle indices in a MeshArrays, which MakeMesh copies into a new NiTriShape. Properties
 * are attached to the top node alone, so the meshes and nodes below it take their look from there.
 */
#include "engine/collision/volumes/CreateBoundingVolumeGeometry.h"

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiHalfSpaceBV.h"
#include "engine/collision/volumes/NiSphereBV.h"
#include "engine/collision/volumes/NiUnionBV.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiWireframeProperty.h"

#include <cmath>
#include <vector>

namespace {
// Growing storage for one mesh. The triangle list is flat, three vertex indices to a triangle, so
// its length is three times the triangle count.
struct MeshArrays
{
    std::vector<NiPoint3> m_kVertices;
    std::vector<uint16_t> m_kTriangles;

    void Add(uint16_t a, uint16_t b, uint16_t c)
    {
        m_kTriangles.insert(m_kTriangles.end(), {a, b, c});
    }
};

// Vertex and triangle counts are narrowed to 16 bits, so a mesh must stay within 65535 of either.
// The new shape takes over both arrays, and the caller receives a raw pointer to attach to a node.
NiTriShape* MakeMesh(const MeshArrays& mesh)
{
    const auto vertexCount = static_cast<uint16_t>(mesh.m_kVertices.size());
    auto vertices = std::make_unique<NiPoint3[]>(vertexCount);
    std::copy(mesh.m_kVertices.begin(), mesh.m_kVertices.end(), vertices.get());
    auto triangles = std::make_unique<uint16_t[]>(mesh.m_kTriangles.size());
    std::copy(mesh.m_kTriangles.begin(), mesh.m_kTriangles.end(), triangles.get());
    return new NiTriShape(vertexCount, std::move(vertices), nullptr, nullptr, nullptr, 0, 0,
                          static_cast<uint16_t>(mesh.m_kTriangles.size() / 3),
                          std::move(triangles));
}

NiPoint3 Normalised(NiPoint3 v)
{
    v.Unitize();
    return v;
}

// A direction across a unit vector.
NiPoint3 CrossDirection(const NiPoint3& u)
{
    const float ax = std::fabs(u.x), ay = std::fabs(u.y), az = std::fabs(u.z);
    const NiPoint3 p = (ax >= ay && ax >= az) ? NiPoint3(-u.y, u.x, u.z) : NiPoint3(u.x, u.z, -u.y);
    return Normalised(p);
}

NiTriShape* BoxMesh(const NiOrientedBox& box, float scale)
{
    // The scale acts on the half-extents only, so the box grows about its own centre.
    const NiPoint3 a = box.m_akAxis[0] * (scale * box.m_afExtent[0]);
    const NiPoint3 b = box.m_akAxis[1] * (scale * box.m_afExtent[1]);
    const NiPoint3 d = box.m_akAxis[2] * (scale * box.m_afExtent[2]);
    const NiPoint3& c = box.m_kCenter;
    MeshArrays mesh;
    // Corners 0 to 3 lie on the -d side and 4 to 7 repeat them on the +d side, so corner i + 4 is
    // corner i moved by 2d. The face table relies on this order, with two triangles in a row for
    // each face.
    mesh.m_kVertices = {c + a - b - d, c + a + b - d, c - a + b - d, c - a - b - d,
                        c + a - b + d, c + a + b + d, c - a + b + d, c - a - b + d};
    static constexpr uint16_t kFaces[12][3] = {{3, 2, 1}, {3, 1, 0}, {0, 1, 5}, {0, 5, 4},
                                               {4, 5, 6}, {4, 6, 7}, {7, 6, 2}, {7, 2, 3},
                                               {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
    for (const auto& f : kFaces)
    {
        mesh.Add(f[0], f[1], f[2]);
    }
    return MakeMesh(mesh);
}

// An icosahedron subdivided once, midpoints not shared: 72 vertices, 80
// triangles, drawn 5% outside the sphere.
NiTriShape* SphereMesh(const NiPoint3& center, float radius, float scale)
{
    // The golden ratio, about 1.618, which spaces these twelve corners as a regular icosahedron.
    const float phi = (std::sqrt(5.0f) + 1.0f) * 0.5f;
    const NiPoint3 base[12] = {{phi, 1, 0}, {-phi, 1, 0}, {phi, -1, 0}, {-phi, -1, 0},
                               {1, 0, phi}, {1, 0, -phi}, {-1, 0, phi}, {-1, 0, -phi},
                               {0, phi, 1}, {0, -phi, 1}, {0, phi, -1}, {0, -phi, -1}};
    static constexpr uint16_t kFaces[20][3] = {
        {0, 8, 4},  {0, 5, 10}, {2, 4, 9},  {2, 11, 5}, {1, 6, 8},  {1, 10, 7}, {3, 9, 6},
        {3, 7, 11}, {0, 10, 8}, {1, 8, 10}, {2, 9, 11}, {3, 11, 9}, {4, 2, 0},  {5, 0, 2},
        {6, 1, 3},  {7, 3, 1},  {8, 6, 4},  {9, 4, 6},  {10, 5, 7}, {11, 7, 5}};
    MeshArrays mesh;
    for (const NiPoint3& v : base)
    {
        // Vertices stay on the unit sphere about the origin until the last loop, so that
        // normalising a midpoint pushes it out onto the same sphere.
        mesh.m_kVertices.push_back(Normalised(v));
    }
    for (const auto& f : kFaces)
    {
        const NiPoint3& vi = mesh.m_kVertices[f[0]];
        const NiPoint3& vj = mesh.m_kVertices[f[1]];
        const NiPoint3& vk = mesh.m_kVertices[f[2]];
        // Taken before the insertion, this is the index the first midpoint will get: 12 for the
        // first face, 15 for the second.
        const auto m = static_cast<uint16_t>(mesh.m_kVertices.size());
        // The midpoints have to be computed before the insertion, because growing the vector can
        // move its storage and leave vi, vj and vk dangling. After it, only indices are used.
        const NiPoint3 mids[3] = {Normalised(vi + vj), Normalised(vj + vk), Normalised(vi + vk)};
        mesh.m_kVertices.insert(mesh.m_kVertices.end(), mids, mids + 3);
        const uint16_t n = m + 1, o = m + 2;
        // Three triangles keep a corner of the old face each and the fourth joins the midpoints; m
        // lies between corners 0 and 1, n between 1 and 2, o between 0 and 2. All four keep the
        // winding of the old face.
        mesh.Add(f[0], m, o);
        mesh.Add(f[1], n, m);
        mesh.Add(f[2], o, n);
        mesh.Add(m, n, o);
    }
    for (NiPoint3& v : mesh.m_kVertices)
    {
        // Places the unit vertices about the real centre: radius 2 at scale 1 puts them 2.1 away.
        v = center + v * (scale * 1.05f * radius);
    }
    return MakeMesh(mesh);
}

NiTriShape* CapsuleMesh(const NiCapsuleShape& shape, float scale)
{
    const float f = scale * 1.05f;
    const float r = f * shape.m_fRadius;
    const NiPoint3& P = shape.m_kSegment.m_kOrigin;
    const NiPoint3& D = shape.m_kSegment.m_kDirection;
    // Without length there is no axis to normalise or to build rings around, so a sphere is drawn
    // instead.
    if (D == NiPoint3::ZERO)
    {
        return SphereMesh(P, r, scale);
    }
    const NiPoint3 u = Normalised(D);
    const NiPoint3 p = CrossDirection(u);
    const NiPoint3 P1 = p * r;
    const NiPoint3 P2 = p.Cross(u) * r;
    const NiPoint3 bottom = P - (D + u * r) * (f - 1.0f);
    const NiPoint3 top = P + D * f;
    // The sine and cosine of 45 degrees: the ring halfway up each cap is moved out along the axis
    // and narrowed by this same factor.
    constexpr float kHalfRoot2 = 0.70710677f;
    const float pi = 4.0f * std::atan(1.0f);
    MeshArrays mesh;
    // Four rings of 16 and two poles make 66 vertices. From 0 come the lower cap's ring, from 16
    // the bottom end of the side, from 32 its top end and from 48 the upper cap's ring; 64 and 65
    // are the poles.
    mesh.m_kVertices.resize(66);
    for (int k = 0; k < 16; ++k)
    {
        const float theta = static_cast<float>(k) * pi / 8.0f;
        const NiPoint3 ring = P2 * std::cos(theta) + P1 * std::sin(theta);
        mesh.m_kVertices[k] = bottom - u * (kHalfRoot2 * r) + ring * kHalfRoot2;
        mesh.m_kVertices[16 + k] = bottom + ring;
        mesh.m_kVertices[32 + k] = top + ring;
        mesh.m_kVertices[48 + k] = top + u * (kHalfRoot2 * r) + ring * kHalfRoot2;
    }
    mesh.m_kVertices[64] = bottom - u * r;
    mesh.m_kVertices[65] = top + u * r;
    for (uint16_t k = 0; k < 16; ++k)
    {
        // Wraps round to close the ring: after 15 comes 0.
        const uint16_t k1 = (k + 1) % 16;
        // Joins each ring to the next one up, two triangles per step, which gives three bands:
        // lower cap, side and upper cap.
        for (uint16_t ring = 0; ring < 48; ring += 16)
        {
            mesh.Add(ring + k, ring + k1, ring + 16 + k1);
            mesh.Add(ring + k, ring + 16 + k1, ring + 16 + k);
        }
        // The two pole fans run in opposite directions so that their winding agrees with the bands
        // they border.
        mesh.Add(k1, k, 64);
        mesh.Add(48 + k, 48 + k1, 65);
    }
    return MakeMesh(mesh);
}

NiTriShape* HalfSpaceMesh(const NiHalfSpaceBV& half, float scale, float size)
{
    const NiPoint3& n = half.GetNormal();
    const NiPoint3 q = CrossDirection(n);
    const NiPoint3 U = q * size;
    const NiPoint3 W = q.Cross(n) * size;
    const NiPoint3 H = n * (0.5f * size);
    // At scale 1 the quad lies in the plane itself. A smaller scale lifts it along the normal:
    // size 10 and scale 0.5 give 5 * 0.5 = 2.5.
    const NiPoint3 O = H * (1.0f - scale);
    const NiPoint3& C = half.GetCenter();
    const NiPoint3 w = W * 0.05f;
    const NiPoint3 v = U * 0.05f;
    MeshArrays mesh;
    // Corners 0 to 3 form the quad, 4 to 7 the foot of the stick level with the quad, and 8 to 11
    // its tip at half the size along the normal. The stick's half-width is 5% of the quad's.
    mesh.m_kVertices = {C + W + U + O, C + W - U + O, C - W - U + O, C - W + U + O,
                        C + w + v + O, C + w - v + O, C - w - v + O, C - w + v + O,
                        C + w + v + H, C + w - v + H, C - w - v + H, C - w + v + H};
    mesh.Add(0, 3, 1);
    mesh.Add(3, 2, 1);
    // The stick is two crossed quads through opposite edges, not a closed box.
    mesh.Add(8, 10, 4);
    mesh.Add(10, 6, 4);
    mesh.Add(9, 11, 5);
    mesh.Add(11, 7, 5);
    return MakeMesh(mesh);
}

// Null means that this function has no mesh for the kind, which includes unions and half-spaces;
// callers must check before attaching.
NiAVObject* MeshOf(const NiBoundingVolume& volume, float scale)
{
    switch (volume.Type())
    {
    case NiBoundingVolume::SPHERE_BV: {
        const auto& sphere = static_cast<const NiSphereBV&>(volume);
        return SphereMesh(sphere.GetCenter(), sphere.GetRadius(), scale);
    }
    case NiBoundingVolume::BOX_BV:
        return BoxMesh(static_cast<const NiBoxBV&>(volume).GetBox(), scale);
    case NiBoundingVolume::CAPSULE_BV:
        return CapsuleMesh(static_cast<const NiCapsuleBV&>(volume).GetShape(), scale);
    default:
        return nullptr;
    }
}

// Spheres, boxes and capsules of a union and, in their own nodes, of its
// nested unions; half-spaces are not drawn here.
void FillUnion(const NiUnionBV& group, NiNode& node, float scale)
{
    for (uint32_t i = 0; i < group.GetSize(); ++i)
    {
        // Children are dereferenced without a check, so the union must hold no null entries.
        const NiBoundingVolume& child = *group.GetBoundingVolume(i);
        if (child.Type() == NiBoundingVolume::UNION_BV)
        {
            auto* inner = new NiNode;
            FillUnion(static_cast<const NiUnionBV&>(child), *inner, scale);
            node.AttachChild(inner);
        }
        else if (NiAVObject* mesh = MeshOf(child, scale))
        {
            node.AttachChild(mesh);
        }
    }
}
} // namespace

NiNodePtr CreateBoundingVolumeGeometry(const NiBoundingVolume* volume, const NiColor& color,
                                       float scale, std::optional<float> halfSpaceSize)
{
    if (!volume)
    {
        return nullptr;
    }
    NiNodePtr node = new NiNode;
    // A union yields a node even when none of its children could be drawn, whereas a single volume
    // without a mesh yields null.
    if (volume->Type() == NiBoundingVolume::UNION_BV)
    {
        FillUnion(static_cast<const NiUnionBV&>(*volume), *node, scale);
    }
    else if (volume->Type() == NiBoundingVolume::HALFSPACE_BV && halfSpaceSize)
    {
        // Without a size a half-space falls through to MeshOf, which has no mesh for it, and the
        // result is null.
        node->AttachChild(
            HalfSpaceMesh(static_cast<const NiHalfSpaceBV&>(*volume), scale, *halfSpaceSize));
    }
    else if (NiAVObject* mesh = MeshOf(*volume, scale))
    {
        node->AttachChild(mesh);
    }
    else
    {
        return nullptr;
    }
    auto* collision = new NiCollisionData(node);
    collision->SetCollisionMode(NiCollisionData::NOTEST);
    collision->SetPropagationMode(NiCollisionData::PROPAGATE_NEVER);

    auto* wireframe = new NiWireframeProperty;
    wireframe->SetWireframe(true);
    node->AttachProperty(wireframe);
    auto* vertexColor = new NiVertexColorProperty;
    vertexColor->SetFlags(0);
    vertexColor->SetSourceMode(NiVertexColorProperty::SOURCE_IGNORE);
    // Vertex colours are ignored and only emissive light counts, so the lines show the emittance
    // set below whatever lights the scene has.
    vertexColor->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    node->AttachProperty(vertexColor);
    auto* material = new NiMaterialProperty;
    material->SetEmittance(color);
    // Raised after the emittance is set, to mark the material as changed.
    material->SetRevisionID(material->GetRevisionID() + 1);
    node->AttachProperty(material);
    return node;
}
