#pragma once
// Builds the simple models of the generated data tree from coloured boxes
// and streams them through the engine's own scene writer: one node holding
// one triangle shape with positions, normals and vertex colours (and one
// texture-coordinate set when a textured piece was added), lit by a white
// material so the colours show, and drawn from both sides so a face shows
// whichever way the renderer culls. Sizes and places are given in metres;
// the vertices are written in world units. A textured model carries its base
// texture inside when one is given, else it gets it at run time.

#include "WorldUnits.h"

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiTexCoordPair.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiStencilProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/main/texture/NiTexture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gameassets {

struct Box
{
    NiPoint3 min;
    NiPoint3 max;
    NiColorA color;
};

class ModelBuilder
{
public:
    // Six faces of two triangles, each face with its own normal; with a
    // texture coordinate, every corner takes it and the model is textured.
    void AddBox(const Box& box, const NiTexCoordPair* uv = nullptr)
    {
        for (const Face& face : BoxFaces(box.min, box.max))
        {
            const NiTexCoordPair corner = uv ? *uv : NiTexCoordPair(0.0f, 0.0f);
            AddQuad(face.corners, face.normal, box.color, {corner, corner, corner, corner});
        }
        m_bTextured = m_bTextured || uv != nullptr;
    }

    // A white box whose faces a surface picture covers, repeating every given
    // metres. Texture u runs along the face's tangent and v along its binormal,
    // in the frame the object shaders build from the normal alone (the tangent
    // is the x axis laid onto the face, the y axis where the face looks along
    // x), so the normal and height maps light the face the right way round.
    void AddTiledBox(const NiPoint3& min, const NiPoint3& max, float repeat)
    {
        const NiColorA white(1.0f, 1.0f, 1.0f, 1.0f);
        for (const Face& face : BoxFaces(min, max))
        {
            const NiPoint3& n = face.normal;
            const NiPoint3 tangent =
                std::fabs(n.x) < 0.9f ? NiPoint3(1.0f, 0.0f, 0.0f) : NiPoint3(0.0f, 1.0f, 0.0f);
            const NiPoint3 binormal(n.y * tangent.z - n.z * tangent.y,
                                    n.z * tangent.x - n.x * tangent.z,
                                    n.x * tangent.y - n.y * tangent.x);
            NiTexCoordPair uvs[4];
            for (int i = 0; i < 4; ++i)
            {
                const NiPoint3& p = face.corners[i];
                uvs[i] = NiTexCoordPair((p.x * tangent.x + p.y * tangent.y) / repeat,
                                        (p.x * binormal.x + p.y * binormal.y + p.z * binormal.z) /
                                            repeat);
            }
            AddQuad(face.corners, face.normal, white, uvs);
        }
        m_bTextured = true;
    }

    // The base texture the shape carries inside; textured pieces only.
    void SetBaseTexture(NiTexture* texture) { m_spBaseTexture = texture; }

    // A flat disc of the given segments at height z, facing up or down.
    void AddDisc(const NiPoint3& centre, float radius, uint32_t segments, bool up,
                 const NiColorA& color)
    {
        const uint16_t first = static_cast<uint16_t>(m_positions.size());
        const NiPoint3 normal(0.0f, 0.0f, up ? 1.0f : -1.0f);
        Vertex(centre, normal, color);
        for (uint32_t i = 0; i < segments; ++i)
        {
            const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / segments;
            Vertex(NiPoint3(centre.x + radius * std::cos(angle),
                            centre.y + radius * std::sin(angle), centre.z),
                   normal, color);
        }
        for (uint32_t i = 0; i < segments; ++i)
        {
            const uint16_t next = static_cast<uint16_t>(first + 1 + (i + 1) % segments);
            const uint16_t here = static_cast<uint16_t>(first + 1 + i);
            Triangle(first, up ? here : next, up ? next : here);
        }
    }

    // The upper half of a sphere around the origin, seen from inside, its
    // colour fading from the horizon's to the zenith's.
    void AddDome(float radius, uint32_t rings, uint32_t segments, const NiColorA& horizon,
                 const NiColorA& zenith)
    {
        const uint16_t first = static_cast<uint16_t>(m_positions.size());
        for (uint32_t ring = 0; ring <= rings; ++ring)
        {
            const float up = 0.5f * 3.14159265f * static_cast<float>(ring) / rings;
            const float t = static_cast<float>(ring) / rings;
            const NiColorA color(horizon.r + (zenith.r - horizon.r) * t,
                                 horizon.g + (zenith.g - horizon.g) * t,
                                 horizon.b + (zenith.b - horizon.b) * t, 1.0f);
            for (uint32_t i = 0; i < segments; ++i)
            {
                const float around = 2.0f * 3.14159265f * static_cast<float>(i) / segments;
                const NiPoint3 direction(std::cos(up) * std::cos(around),
                                         std::cos(up) * std::sin(around), std::sin(up));
                Vertex(direction * radius, -direction, color);
            }
        }
        for (uint32_t ring = 0; ring < rings; ++ring)
        {
            for (uint32_t i = 0; i < segments; ++i)
            {
                const auto at = [&](uint32_t r, uint32_t s) {
                    return static_cast<uint16_t>(first + r * segments + s % segments);
                };
                Triangle(at(ring, i), at(ring + 1, i), at(ring, i + 1));
                Triangle(at(ring, i + 1), at(ring + 1, i), at(ring + 1, i + 1));
            }
        }
    }

    // An open cylinder around the z axis from z = 0 up to the height, facing
    // its axis, white: u runs the given times around it, v from 0 at the top
    // to 1 at the bottom, so a picture wraps around it upright.
    void AddBand(float radius, float height, uint32_t segments, float repeats)
    {
        const uint16_t first = static_cast<uint16_t>(m_positions.size());
        const NiColorA white(1.0f, 1.0f, 1.0f, 1.0f);
        for (uint32_t i = 0; i <= segments; ++i)
        {
            const float t = static_cast<float>(i) / segments;
            const float around = 2.0f * 3.14159265f * t;
            const NiPoint3 direction(std::cos(around), std::sin(around), 0.0f);
            const NiPoint3 inward = -direction;
            Vertex(direction * radius + NiPoint3(0.0f, 0.0f, height), inward, white,
                   NiTexCoordPair(t * repeats, 0.0f));
            Vertex(direction * radius, inward, white, NiTexCoordPair(t * repeats, 1.0f));
        }
        for (uint32_t i = 0; i < segments; ++i)
        {
            const auto top = static_cast<uint16_t>(first + 2 * i);
            const auto bottom = static_cast<uint16_t>(top + 1);
            Triangle(top, bottom, static_cast<uint16_t>(top + 2));
            Triangle(static_cast<uint16_t>(top + 2), bottom, static_cast<uint16_t>(top + 3));
        }
        m_bTextured = true;
    }

    // The shape alone, named; textured pieces give it an empty texturing
    // property.
    NiRefPtr<NiTriShape> BuildShape(const std::string& name) const
    {
        const uint16_t count = static_cast<uint16_t>(m_positions.size());
        auto positions = std::make_unique<NiPoint3[]>(count);
        auto normals = std::make_unique<NiPoint3[]>(count);
        auto colors = std::make_unique<NiColorA[]>(count);
        std::unique_ptr<NiTexCoordPair[]> uvs;
        if (m_bTextured)
        {
            uvs = std::make_unique<NiTexCoordPair[]>(count);
            std::copy(m_uvs.begin(), m_uvs.end(), uvs.get());
        }
        for (uint16_t i = 0; i < count; ++i)
        {
            positions[i] = m_positions[i];
            normals[i] = m_normals[i];
            colors[i] = m_colors[i];
        }
        auto triangles = std::make_unique<uint16_t[]>(m_triangles.size());
        for (size_t i = 0; i < m_triangles.size(); ++i)
        {
            triangles[i] = m_triangles[i];
        }
        NiRefPtr<NiTriShape> shape =
            new NiTriShape(count, std::move(positions), std::move(normals), std::move(colors),
                           std::move(uvs), m_bTextured ? 1 : 0, 0,
                           static_cast<uint16_t>(m_triangles.size() / 3), std::move(triangles));
        shape->SetName(name.c_str());
        if (m_bTextured)
        {
            NiTexturingProperty* texturing = new NiTexturingProperty;
            if (m_spBaseTexture)
            {
                texturing->SetMap(NiTexturingProperty::BASE_INDEX,
                                  std::make_unique<NiTexturingProperty::Map>(m_spBaseTexture, 0));
            }
            shape->AttachProperty(texturing);
        }
        return shape;
    }

    // The material and the vertex-colour switch that the shapes below the
    // node inherit: white, lit, coloured by their vertices, drawn from both
    // sides.
    static void AddSurfaceProperties(NiNode& node)
    {
        NiMaterialProperty* material = new NiMaterialProperty;
        material->SetAmbientColor(NiColor(1.0f, 1.0f, 1.0f));
        material->SetDiffuseColor(NiColor(1.0f, 1.0f, 1.0f));
        node.AttachProperty(material);
        NiVertexColorProperty* vertexColors = new NiVertexColorProperty;
        vertexColors->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
        vertexColors->SetLightingMode(NiVertexColorProperty::LIGHTING_E_A_D);
        node.AttachProperty(vertexColors);
        NiStencilProperty* sides = new NiStencilProperty;
        sides->SetDrawMode(NiStencilProperty::DRAW_BOTH);
        node.AttachProperty(sides);
    }

    // The model: a node named after it over one shape; the node carries the
    // material and the vertex-colour switch the shape inherits.
    NiNodePtr Build(const std::string& name) const
    {
        NiRefPtr<NiTriShape> shape = BuildShape(name + "_shape");
        NiNodePtr root = new NiNode;
        root->SetName(name.c_str());
        AddSurfaceProperties(*root);
        root->AttachChild(shape);
        return root;
    }

    bool Empty() const { return m_triangles.empty(); }
    uint16_t VertexCount() const { return static_cast<uint16_t>(m_positions.size()); }

private:
    struct Face
    {
        NiPoint3 normal;
        NiPoint3 corners[4];
    };
    // The six faces of the box from a to b, corners counter-clockwise seen from outside.
    static std::array<Face, 6> BoxFaces(const NiPoint3& a, const NiPoint3& b)
    {
        return {
            {{{0, 0, 1}, {{a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}}},
             {{0, 0, -1}, {{a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, a.y, a.z}}},
             {{1, 0, 0}, {{b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {b.x, a.y, b.z}}},
             {{-1, 0, 0}, {{a.x, a.y, a.z}, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}}},
             {{0, 1, 0}, {{a.x, b.y, a.z}, {a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}}},
             {{0, -1, 0}, {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}}}}};
    }
    void Vertex(const NiPoint3& position, const NiPoint3& normal, const NiColorA& color,
                const NiTexCoordPair& uv = NiTexCoordPair(0.0f, 0.0f))
    {
        m_positions.push_back(WorldPoint(position));
        m_normals.push_back(normal);
        m_colors.push_back(color);
        m_uvs.push_back(uv);
    }
    void Triangle(uint16_t a, uint16_t b, uint16_t c)
    {
        m_triangles.insert(m_triangles.end(), {a, b, c});
    }
    // Corners counter-clockwise seen from outside.
    void AddQuad(const NiPoint3 (&corners)[4], const NiPoint3& normal, const NiColorA& color,
                 const NiTexCoordPair (&uvs)[4])
    {
        const uint16_t first = static_cast<uint16_t>(m_positions.size());
        for (int i = 0; i < 4; ++i)
        {
            Vertex(corners[i], normal, color, uvs[i]);
        }
        Triangle(first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 1));
        Triangle(first, static_cast<uint16_t>(first + 3), static_cast<uint16_t>(first + 2));
    }

    std::vector<NiPoint3> m_positions;
    std::vector<NiPoint3> m_normals;
    std::vector<NiColorA> m_colors;
    std::vector<NiTexCoordPair> m_uvs;
    std::vector<uint16_t> m_triangles;
    bool m_bTextured = false;
    NiRefPtr<NiTexture> m_spBaseTexture;
};

// The stream bytes of one root object (a scene, a sequence); empty when the
// writer refuses it.
inline std::string NifBytes(NiObject* root)
{
    NiSceneStream stream;
    stream.AddRoot(root);
    std::unique_ptr<char[]> data;
    uint32_t size = 0;
    if (!stream.SaveToBuffer(data, size))
    {
        return std::string();
    }
    return std::string(data.get(), size);
}

// The one root object the bytes hold, read with the engine's reader; null
// when they hold none or more.
inline NiObjectPtr ReadBackRoot(const std::string& bytes)
{
    NiSceneStream stream;
    if (bytes.empty() ||
        !stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())) ||
        stream.GetRootCount() != 1)
    {
        return nullptr;
    }
    return stream.GetRootAt(0);
}

// Whether the bytes read back with the engine's reader as one scene whose
// root node has the name.
inline bool ReadsBack(const std::string& bytes, const std::string& name)
{
    const NiObjectPtr object = ReadBackRoot(bytes);
    const NiNode* root = NiDynamicCast<NiNode>(object.Get());
    return root && root->GetChildCount() == 1 && root->GetName() && name == root->GetName();
}

} // namespace gameassets
