#include "graphicobjects/GraphicObject.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

namespace {
// A graphic object whose loading settled on a shader kind.
class KindGraphicObject : public GraphicObject
{
public:
    KindGraphicObject(int32_t kind) : GraphicObject("people", "guest") { SetShaderKind(kind); }
};
} // namespace

TEST(GraphicObject, NewObjectKeepsItsStringsAndHasKindZero)
{
    GraphicObjectPtr object = new GraphicObject("people", "guest");
    EXPECT_EQ(object->GetCast(), "people");
    EXPECT_EQ(object->GetName(), "guest");
    EXPECT_EQ(object->GetShaderKind(), 0);
}

TEST(GraphicObject, ChooseShaderAnswersTheOwnKindWhateverItIsAsked)
{
    NiRefPtr<NiNode> node = new NiNode;
    for (int32_t kind : {0, 3, -1})
    {
        GraphicObjectPtr object = new KindGraphicObject(kind);
        WString parameter = u"normalmap.dds";
        EXPECT_EQ(object->ChooseShader("other", "trees", parameter, node), kind);
        EXPECT_EQ(object->ChooseShader("", "", parameter, nullptr), kind);
        EXPECT_EQ(parameter, u"normalmap.dds");
    }
}
