#pragma once
// What the graphic objects ask of the graphics core, which sits above them:
// the shader system (shaders by number and name, the variant mappings and the
// newest shader file time), the current camera, the sun, the post-processing
// blur size, the graphic-object factory and visibility test, the frame's
// shader constants, the layer geometry of ground patches and the current
// ground-surface texture. The renderer calls that the engine renderer does
// not offer yet (geometry precaching, global shader constants) come through
// the core as well, which owns the renderer. The composition root installs
// the real graphic system; while none is installed the callers go on without.

#include "core/Strings.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiPoint3.h"

#include <cstdint>
#include <string_view>

class GameObject;
class GraphicObject;
class NiCamera;
class NiGeometry;
class NiShader;
class NiTexture;

class GraphicsCoreLink
{
public:
    // The sun of the light system.
    struct Sun
    {
        NiPoint3 direction;
        NiColor ambient;
        NiColor diffuse;
        float dimmer = 1.0f;
    };
    // One textured ground patch to show in this frame.
    struct LayerRequest
    {
        NiPoint3 centre;
        float radius = 0.0f;
        float uScale = 1.0f;
        float vScale = 1.0f;
        float heightOffset = 0.0f;
        float alpha = 1.0f;
        NiTexture* texture = nullptr;
        NiCamera* camera = nullptr;
    };

    virtual ~GraphicsCoreLink() = default;

    // Shader system: numbers 0 to 136, 0 meaning none.
    virtual NiShader* GetShader(int32_t number) = 0;
    virtual String GetShaderName(int32_t number) = 0;
    // 0 for a name the shader system does not know.
    virtual int32_t GetShaderNumber(std::string_view name) = 0;
    virtual bool IsShaderName(std::string_view name) = 0;
    virtual int64_t GetNewestShaderTime() = 0;

    // Variant mappings; each answers 0 when the shader has no such variant.
    virtual int32_t LodVariantOf(int32_t number, bool lower) = 0;
    virtual int32_t ShadowedVariantOf(int32_t number) = 0;
    virtual int32_t ShadowVariantOf(int32_t number) = 0;
    virtual int32_t PickingVariantOf(int32_t number) = 0;
    virtual int32_t HighlightVariantOf(int32_t number) = 0;
    virtual int32_t NormalMapVariantOf(int32_t number) = 0;
    virtual int32_t DynamicTextureVariantOf(int32_t number) = 0;
    virtual bool IsNormalMapShader(int32_t number) = 0;

    virtual NiCamera* GetCurrentCamera() = 0;
    virtual Sun GetSun() = 0;
    virtual uint32_t GetPostProcessBlurSize() = 0;

    // Graphic objects of game objects.
    virtual GraphicObject* CreateGraphicObject(GameObject& object) = 0;
    virtual void DestroyGraphicObject(GraphicObject* graphic) = 0;
    virtual void UpdateGraphicObject(GameObject& object, float time, GraphicObject& graphic,
                                     NiCamera* camera, bool first, bool second, bool third) = 0;
    virtual bool IsObjectVisible(GraphicObject& graphic, NiCamera* camera, bool flag) = 0;
    virtual void SetShaderConstants(NiCamera* camera, GraphicObject* graphic) = 0;

    // Shows a ground patch in this frame; false when it is not shown.
    virtual bool DrawLayerGeometry(const LayerRequest& request) = 0;
    // The texture of the current ground surface, or null.
    virtual NiTexture* GetGroundSurfaceTexture() = 0;

    // Renderer: builds the buffers of a geometry ahead of drawing; the low
    // bit of the answer tells success.
    virtual uint32_t PrecacheGeometry(NiGeometry* geometry, uint32_t textureSetMask) = 0;
    // Sets a global shader constant; false when the name is none.
    virtual bool SetGlobalConstant(std::string_view name, uint32_t size, const void* data) = 0;
};

// The installed graphics core, or null; the first call without one writes
// "graphics core not available" to the console log.
GraphicsCoreLink* GRAPHICSCORE();
void InstallGraphicsCore(GraphicsCoreLink* core);

// Not built yet: the graphics core's selection highlight. Its singleton's
// destructor ends, after releasing its references, with
// HighlightVisualisation::RemoveInstance(), which takes the instance out of
// the singleton registry and clears the instance pointer so that the next
// HIGHLIGHTVISUALISATION() makes a new one; that routine comes with the
// highlight itself.
