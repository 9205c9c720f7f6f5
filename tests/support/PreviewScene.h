#pragma once
// What an object preview draws in tests: a graphic whose model the test
// gives it, a box that glows in one colour without lights, the graphics of
// registered objects, and the GL renderer (Mesa through SDL's offscreen
// driver when headless).

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/scene/NiNode.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/shaderdesc/NiD3DShaderModule.h"
#include "engine/system/NiStaticDataRegistry.h"
#include "graphicobjects/GraphicObject.h"
#include "graphics/system/ObjectPreviewHost.h"
#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3d9/gl/GLDirect3D9.h"
#include "platform/window/WinUser.h"

#include <map>
#include <memory>
#include <utility>

class PreviewTestGraphic : public GraphicObject
{
public:
    explicit PreviewTestGraphic(NiAVObject* model = nullptr, int32_t shader = 0)
        : GraphicObject(u"test", u"preview")
    {
        SetRoot(model);
        SetShaderId(shader);
    }
    bool Build(GraphicDataEntry*, const WString&) override { return false; }
};

// An axis-aligned box from low to high, its faces counter-clockwise seen
// from outside, glowing in one colour without lights.
inline NiNodePtr MakePreviewBox(const NiPoint3& low, const NiPoint3& high, const NiColor& colour)
{
    // A point with one coordinate (0 x, 1 y, 2 z) set.
    const auto axis = [](int which, float value) {
        return NiPoint3(which == 0 ? value : 0.0f, which == 1 ? value : 0.0f,
                        which == 2 ? value : 0.0f);
    };
    auto positions = std::make_unique<NiPoint3[]>(24);
    auto normals = std::make_unique<NiPoint3[]>(24);
    auto triangles = std::make_unique<uint16_t[]>(36);
    const NiPoint3 centre = (low + high) * 0.5f;
    const float half[3] = {(high.x - low.x) * 0.5f, (high.y - low.y) * 0.5f,
                           (high.z - low.z) * 0.5f};
    // Each face: its outward axis n and two axes u, v across it with u x v along n.
    const int cyclic[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    const float corners[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    uint16_t index = 0;
    for (uint16_t f = 0; f < 6; ++f)
    {
        const int* axes = cyclic[f % 3];
        const float sign = f < 3 ? 1.0f : -1.0f;
        const NiPoint3 n = axis(axes[0], sign * half[axes[0]]);
        const NiPoint3 u = axis(axes[1], sign * half[axes[1]]);
        const NiPoint3 v = axis(axes[2], half[axes[2]]);
        const uint16_t first = uint16_t(f * 4);
        for (uint16_t c = 0; c < 4; ++c)
        {
            positions[first + c] = centre + n + u * corners[c][0] + v * corners[c][1];
            normals[first + c] = n;
        }
        for (const uint16_t corner : {0, 1, 2, 0, 2, 3})
        {
            triangles[index++] = uint16_t(first + corner);
        }
    }
    auto* data = new NiTriShapeData(24, std::move(positions), std::move(normals), nullptr, nullptr,
                                    0, 0, 12, std::move(triangles));
    NiRefPtr<NiTriShape> shape = new NiTriShape(data);
    NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
    material->SetDiffuseColor(NiColor(0.0f, 0.0f, 0.0f));
    material->SetAmbientColor(NiColor(0.0f, 0.0f, 0.0f));
    material->SetEmittance(colour);
    NiPropertySetPtr properties = new NiPropertySet;
    properties->SetProperty(material);
    shape->SetPropertyState(properties);
    shape->SetEffectState(new NiEffectStateSet);
    NiNodePtr root = new NiNode;
    root->AttachChild(shape);
    root->Update(0.0f);
    return root;
}

// The graphic system as a preview sees it: a renderer (none unless given)
// and the graphics registered by object id; it makes no graphics, and the
// frame's steps do nothing.
class PreviewGraphics : public ObjectPreviewHost
{
public:
    NiDX9Renderer* GetRenderer() override { return renderer; }
    NiCamera* GetMainCamera() override { return nullptr; }
    GraphicObject* GetGraphic(uint32_t id) const override
    {
        const auto found = registered.find(id);
        return found == registered.end() ? nullptr : found->second.Get();
    }
    GraphicObject* CreateGraphic(GameObject&) override { return nullptr; }
    void RecycleGraphic(GraphicObjectPtr) override {}
    void RequestBoneScales(GraphicObject&) override {}
    bool IsLoDShader(int32_t) override { return false; }
    void SetObjectShaderConstants(NiCamera*, GraphicObject*) override {}
    void ResetDrawList() override {}
    void UpdateObjectTree(GameObjectManager&, float, GameObject*, GraphicObject*, NiCamera*,
                          GraphicObject*, bool, NiCamera*) override
    {
    }
    float GetStepTime() override { return 0.0f; }
    float GetGameTime() override { return 0.0f; }

    NiDX9Renderer* renderer = nullptr;
    std::map<uint32_t, GraphicObjectPtr> registered;
};

// The engine's GL renderer on a small window of its own, for as long as it lives.
class PreviewGLRenderer
{
public:
    PreviewGLRenderer()
    {
        NiImageHandler::SetImageHandler(new NiFullImageHandler);
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &Procedure;
        windowClass.lpszClassName = u"PreviewGLRenderer";
        RegisterClassExW(&windowClass);
        m_hWindow = CreateWindowExW(0, u"PreviewGLRenderer", u"preview", WS_CAPTION, 0, 0, 32, 32,
                                    nullptr, nullptr, nullptr, nullptr);
        Direct3D9Module::SetObjectFactory(&GLDirect3D9::Make);
        NiStaticDataRegistry::Clear();
        NiDX9Renderer::RegisterLibrary();
        NiD3DShaderModule::RegisterLibrary();
        NiStaticDataRegistry::Init();
        if (m_hWindow)
        {
            m_spRenderer =
                NiDX9Renderer::Create(32, 32, NiDX9Renderer::USE_STENCIL, m_hWindow, m_hWindow);
        }
    }
    ~PreviewGLRenderer()
    {
        m_spRenderer = nullptr;
        NiStaticDataRegistry::Shutdown();
        NiStaticDataRegistry::Clear();
        NiImageHandler::SetImageHandler(nullptr);
        if (m_hWindow)
        {
            DestroyWindow(m_hWindow);
        }
    }
    PreviewGLRenderer(const PreviewGLRenderer&) = delete;
    PreviewGLRenderer& operator=(const PreviewGLRenderer&) = delete;

    // Null when no renderer could be made.
    NiDX9Renderer* Get() const { return m_spRenderer; }

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND m_hWindow = nullptr;
    NiDX9RendererPtr m_spRenderer;
};
