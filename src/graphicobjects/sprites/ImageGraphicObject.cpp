/*
 * Turns the texture of a graphic data entry into a scene of one quad. Build works out four
 * vertices from the pixel size, moves the arrays into the shape, attaches the texture as its base
 * map and hangs the quad under a new root node, which is set before the geometry is collected.
 */
#include "graphicobjects/sprites/ImageGraphicObject.h"

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "graphicobjects/data/GraphicDataEntry.h"

#include <memory>

ImageGraphicObject::ImageGraphicObject(const WString& cast, const WString& name)
    : GraphicObject(cast, name)
{
}

bool ImageGraphicObject::Build(GraphicDataEntry* entry, const WString&)
{
    NiSourceTexture* texture = entry ? entry->GetTexture() : nullptr;
    if (!texture)
    {
        return false;
    }
    const auto width = static_cast<float>(texture->GetWidth());
    const auto height = static_cast<float>(texture->GetHeight());
    auto positions = std::make_unique<NiPoint3[]>(4);
    // One pixel becomes one unit: an image of 64 by 32 gets corners at x -32 and 32 and z 0 and
    // 32, all in the plane y = 0.
    positions[0] = NiPoint3(-width / 2.0f, 0.0f, 0.0f);
    positions[1] = NiPoint3(width / 2.0f, 0.0f, 0.0f);
    positions[2] = NiPoint3(-width / 2.0f, 0.0f, height);
    positions[3] = NiPoint3(width / 2.0f, 0.0f, height);
    auto colours = std::make_unique<NiColorA[]>(4);
    auto coordinates = std::make_unique<NiTexCoordPair[]>(4);
    // Texture rows run downwards, so the lower vertices 0 and 1 take v = 1 and the upper ones v =
    // 0; swapped, the image would stand on its head.
    constexpr float Corners[4][2] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};
    for (uint32_t i = 0; i < 4; ++i)
    {
        colours[i] = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
        coordinates[i] = NiTexCoordPair(Corners[i][0], Corners[i][1]);
    }
    // Both windings, so that the quad shows from either side.
    constexpr uint16_t Triangles[12] = {0, 1, 2, 2, 1, 3, 2, 1, 0, 3, 1, 2};
    auto indices = std::make_unique<uint16_t[]>(12);
    std::copy(std::begin(Triangles), std::end(Triangles), indices.get());
    NiRefPtr<NiTriShape> quad = new NiTriShape(4, std::move(positions), nullptr, std::move(colours),
                                               std::move(coordinates), 1, 0, 4, std::move(indices));
    auto* texturing = new NiTexturingProperty;
    texturing->SetMap(NiTexturingProperty::BASE_INDEX,
                      std::make_unique<NiTexturingProperty::Map>(texture, 0));
    quad->AttachProperty(texturing);
    NiNodePtr root = new NiNode;
    root->AttachChild(quad);
    SetRoot(root);
    CollectGeometry();
    RaiseUpdateBits(UPDATE_TRANSFORM | UPDATE_WORLD | UPDATE_EFFECTS | UPDATE_PROPERTIES);
    return true;
}
