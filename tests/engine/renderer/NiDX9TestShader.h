/*
 * Drives one draw at a time through the device of the current renderer, taking everything it needs
 * from the draw context. State goes through the state cache, while vertex stream and index buffer
 * are set on the device directly. Packing comes before binding, since the buffers, stride and
 * vertex format are read from the packed data. The pass counter is separate from the draw steps:
 * FirstPass resets it and NextPass counts it down. The public fields let a test choose results
 * beforehand and read the recorded steps afterwards.
 */
#pragma once
// A small fixed-function shader of the tests' own, drawn through the
// renderer's pass loop: it applies the property state and the lights through
// the state cache and device lights, puts the base map on stage 0 modulated by
// the lit colour, sets the world or blend matrices, packs the geometry (or its
// partition) and binds its buffers. Every step it is asked to do is recorded.

#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/renderer/NiD3DShaderInterface.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "engine/renderer/dx9/textures/NiDX9TextureBinder.h"

#include <string>
#include <vector>

class NiDX9TestShader : public NiD3DShaderInterface
{
public:
    explicit NiDX9TestShader(uint32_t passes = 1)
        : NiD3DShaderInterface("test", 0), m_uiPasses(passes)
    {
    }

    uint32_t PreProcessPipeline(const NiD3DDrawContext&) override
    {
        // The step is recorded before the preset result is returned, so a test that sets a
        // non-zero result still finds "pre" in the record.
        Step("pre");
        return m_uiPreProcessResult;
    }

    uint32_t UpdatePipeline(const NiD3DDrawContext& context) override
    {
        Step("update");
        NiDX9Renderer* renderer = GetD3DRenderer();
        if (renderer && context.m_pkProperties)
        {
            // The lights take the texturing and vertex colour properties as well as the effects;
            // either pointer is null when the draw has no such property.
            renderer->GetStateCache()->UpdateRenderState(context.m_pkProperties);
            renderer->GetDeviceLights()->SetState(
                context.m_pkEffects, Property<NiTexturingProperty>(context, NiProperty::TEXTURING),
                Property<NiVertexColorProperty>(context, NiProperty::VERTEX_COLOR));
        }
        return 0;
    }

    uint32_t SetupRenderingPass(const NiD3DDrawContext& context) override
    {
        Step("pass");
        NiDX9Renderer* renderer = GetD3DRenderer();
        const auto* texturing = Property<NiTexturingProperty>(context, NiProperty::TEXTURING);
        // Map 0 is read only after the count check, so a property without maps ends up on the
        // untextured path like a missing property.
        const NiTexturingProperty::Map* map =
            texturing && texturing->GetMapCount() > 0 ? texturing->GetMap(0) : nullptr;
        NiTexture* base = map ? map->m_spTexture.Get() : nullptr;
        if (!renderer)
        {
            return 0;
        }
        NiDX9StateCache* cache = renderer->GetStateCache();
        bool changed = false;
        bool mipmapped = false;
        // Both flags are required outputs of the binder and are not used afterwards. A null
        // result, from a missing base map or from the binder, leads to the same untextured setup
        // below.
        IDirect3DBaseTexture9* texture =
            base
                ? renderer->GetTextureBinder()->PrepareTextureForRendering(base, changed, mipmapped)
                : nullptr;
        cache->SetTexture(0, texture);
        // With a texture the colour is texel times diffuse; without one SELECTARG2 passes the
        // diffuse colour through, so the empty stage is not sampled into the result.
        cache->SetTextureStageState(0, D3DTSS_COLOROP,
                                    texture ? D3DTOP_MODULATE : D3DTOP_SELECTARG2);
        cache->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        cache->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        // Alpha comes from the diffuse colour in both cases, so the alpha of the texture has no
        // effect on the draw.
        cache->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
        cache->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        cache->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, 0);
        cache->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        cache->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
        cache->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
        // Disabling stage 1 ends the fixed-function cascade there, whatever an earlier draw left
        // on the later stages.
        cache->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        cache->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        return 0;
    }

    uint32_t SetupTransformations(const NiD3DDrawContext& context) override
    {
        Step("transform");
        NiDX9Renderer* renderer = GetD3DRenderer();
        if (!renderer)
        {
            return 0;
        }
        // A partition means a skinned draw, and then the skin pointer must be set too, as it is
        // dereferenced unchecked.
        if (context.m_pkPartition)
        {
            renderer->GetStateCache()->SetBoneCount(context.m_pkPartition->m_usBonesPerVertex);
            renderer->SetBlendMatrices(*context.m_pkSkin, *context.m_pkPartition,
                                       *context.m_pkWorld);
        }
        else
        {
            // The count is reset to zero so that a rigid draw after a skinned one does not keep
            // blending.
            renderer->GetStateCache()->SetBoneCount(0);
            renderer->SetModelTransform(*context.m_pkWorld);
        }
        return 0;
    }

    NiDX9GeometryBufferData* PrepareGeometryForRendering(const NiD3DDrawContext& context) override
    {
        Step("prepare");
        NiDX9Renderer* renderer = GetD3DRenderer();
        NiDX9GeometryBufferData* buffers = context.m_pkBuffers;
        if (!renderer || !buffers)
        {
            return nullptr;
        }
        // The partition decides which packer fills the buffers; a failed pack returns null before
        // anything is bound.
        const bool packed = context.m_pkPartition
                                ? renderer->PackSkinnedPartition(
                                      *context.m_pkGeometry, *context.m_pkPartition, *buffers, this)
                                : renderer->PackGeometry(*context.m_pkGeometry, *buffers, this, 1);
        if (!packed)
        {
            return nullptr;
        }
        IDirect3DDevice9* device = renderer->GetD3DDevice();
        device->SetStreamSource(0, buffers->GetStreamBuffer(0)->GetVertexBuffer(), 0,
                                buffers->GetStride(0));
        device->SetIndices(buffers->GetIndexBuffer());
        renderer->GetStateCache()->SetFVF(buffers->GetFVF());
        return buffers;
    }

    uint32_t SetupShaderPrograms(const NiD3DDrawContext&) override
    {
        Step("programs");
        return 0;
    }

    uint32_t PostRender(const NiD3DDrawContext&) override
    {
        Step("post");
        return 0;
    }

    uint32_t PostProcessPipeline(const NiD3DDrawContext&) override
    {
        Step("end");
        return 0;
    }

    uint32_t FirstPass() override
    {
        m_uiPass = 0;
        return m_uiPasses;
    }

    uint32_t NextPass() override
    {
        ++m_uiPass;
        // Returns the passes still to do: with three passes FirstPass gives 3, then NextPass gives
        // 2, 1 and 0. The comparison keeps the unsigned subtraction from wrapping on further
        // calls.
        return m_uiPass < m_uiPasses ? m_uiPasses - m_uiPass : 0;
    }

    bool IsVertexShaderInAllPasses() const override { return m_bVertexProgram; }
    void HandleLostDevice() override { Step("lost"); }
    void HandleResetDevice() override { Step("reset"); }

    // Benchmarks draw without the record.
    bool m_bRecordSteps = true;
    uint32_t m_uiPasses;
    uint32_t m_uiPass = 0;
    uint32_t m_uiPreProcessResult = 0;
    bool m_bVertexProgram = false;
    std::vector<std::string> m_kSteps;

private:
    void Step(const char* step)
    {
        if (m_bRecordSteps)
        {
            m_kSteps.push_back(step);
        }
    }

    // The cast is unchecked, so the type id has to belong to T. Null covers both a draw without
    // property state and a state without that property.
    template <class T> static const T* Property(const NiD3DDrawContext& context, uint32_t type)
    {
        return context.m_pkProperties
                   ? static_cast<const T*>(context.m_pkProperties->GetProperty(type))
                   : nullptr;
    }
};

using NiDX9TestShaderPtr = NiRefPtr<NiDX9TestShader>;
