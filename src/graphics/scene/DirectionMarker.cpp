/*
 * Builds a marker from a fixed vertex table as line geometry under its own node and attaches that
 * node to the parent. Position and angle are set on the node, so the vertices stay in marker space
 * and the arrow turns about its foot. The vertex and colour arrays pass to the geometry, and the
 * parent's reference keeps the marker alive after the function returns.
 */
#include "graphics/scene/DirectionMarker.h"

#include "engine/main/geometry/NiLines.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/scene/NiNode.h"

#include <memory>

namespace {
// Five segments, two vertices each, 4 units above the origin unless stated.
constexpr float kMarkerSegments[10][3] = {
    {0.0f, 0.0f, 4.0f},   {150.0f, 0.0f, 4.0f},   // shaft
    {150.0f, 0.0f, 4.0f}, {105.0f, 30.0f, 4.0f},  // head
    {150.0f, 0.0f, 4.0f}, {105.0f, -30.0f, 4.0f}, //
    {0.0f, 0.0f, -18.5f}, {0.0f, 0.0f, 26.5f},    // vertical bar
    {0.0f, -22.5f, 4.0f}, {0.0f, 22.5f, 4.0f},    // cross bar
};
// Must match the rows of kMarkerSegments, which the loop reads up to this count.
constexpr uint16_t kMarkerVertices = 10;
} // namespace

void CreateDirectionMarker(NiNode* parent, const NiPoint3& position, float angle, float red,
                           float green, float blue)
{
    if (!parent)
    {
        return;
    }
    auto points = std::make_unique<NiPoint3[]>(kMarkerVertices);
    auto colours = std::make_unique<NiColorA[]>(kMarkerVertices);
    for (uint16_t i = 0; i < kMarkerVertices; ++i)
    {
        points[i] = NiPoint3(kMarkerSegments[i][0], kMarkerSegments[i][1], kMarkerSegments[i][2]);
        colours[i] = NiColorA(red, green, blue, 1.0f);
    }
    NiRefPtr<NiLines> lines =
        new NiLines(kMarkerVertices, std::move(points), std::move(colours), nullptr, 0, 0, nullptr);
    NiRefPtr<NiNode> marker = new NiNode(1);
    marker->AttachChild(lines);
    marker->SetTranslate(position);
    NiRotMatrix turn;
    turn.SetRotationZ(angle);
    marker->SetRotate(turn);
    parent->AttachChild(marker);
}
