#include "engine/main/scene/picking/CollectGeometryLeaves.h"
#include "engine/main/GeometryTestSupport.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

TEST(CollectGeometryLeaves, GathersUnculledGeometryDepthFirst)
{
    const std::vector<NiPoint3> corners = {NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
    auto shape = [&corners] {
        return NiRefPtr<NiTriShape>(new NiTriShape(MakeTriShapeData(corners, {0, 1, 2})));
    };
    NiNodePtr root = new NiNode;
    NiNodePtr inner = new NiNode;
    NiRefPtr<NiTriShape> first = shape();
    NiRefPtr<NiTriShape> deep = shape();
    NiRefPtr<NiTriShape> culled = shape();
    NiRefPtr<NiTriShape> last = shape();
    culled->SetAppCulled(true);
    root->AttachChild(first);
    root->AttachChild(inner);
    inner->AttachChild(deep);
    inner->AttachChild(culled);
    root->AttachChild(last);

    std::vector<NiGeometry*> leaves;
    CollectGeometryLeaves(root, leaves);
    EXPECT_EQ(leaves, (std::vector<NiGeometry*>{first, deep, last}));

    // The root itself counts; nothing is cleared before appending.
    CollectGeometryLeaves(last, leaves);
    EXPECT_EQ(leaves.size(), 4u);
    CollectGeometryLeaves(culled, leaves);
    CollectGeometryLeaves(nullptr, leaves);
    EXPECT_EQ(leaves.size(), 4u);
}
