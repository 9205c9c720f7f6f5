#pragma once
// What the water mirror's tests look at: a camera 100 above the origin whose
// object looks straight down at the water (the mirror camera then looks up),
// and flat squares of ground.

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiNode.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"

#include <memory>

inline void PlaceMirrorTestCamera(NiCamera& camera)
{
    camera.SetTranslate(NiPoint3(0.0f, 0.0f, 100.0f));
    camera.Update(0.0f);
}

inline GameObjectPtr MakeMirrorTestCameraObject()
{
    GameObjectPtr object = new GameObject(u"cam", u"camera");
    object->AddVariable<NiPoint3>("heading", NiPoint3(0.0f, -1.5707964f, 0.0f));
    object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
    object->AddVariable<float>("zoom", 1.0f);
    object->AddVariable<float>("nearplane", 1.0f);
    object->AddVariable<float>("farplane", 5000.0f);
    return object;
}

// A flat square of ground at the height, half a side wide.
inline NiRefPtr<NiNode> MakeMirrorTestGround(float x, float y, float half, float height)
{
    std::unique_ptr<NiPoint3[]> vertices(new NiPoint3[4]{{x - half, y - half, height},
                                                         {x + half, y - half, height},
                                                         {x + half, y + half, height},
                                                         {x - half, y + half, height}});
    std::unique_ptr<uint16_t[]> list(new uint16_t[6]{0, 1, 2, 0, 2, 3});
    NiRefPtr<NiTriShapeData> data = new NiTriShapeData(4, std::move(vertices), nullptr, nullptr,
                                                       nullptr, 0, 0, 2, std::move(list));
    NiRefPtr<NiNode> root = new NiNode;
    root->AttachChild(new NiTriShape(data));
    root->Update(0.0f);
    return root;
}
