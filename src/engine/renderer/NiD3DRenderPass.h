#pragma once
// One pass of a shader: its render states, its vertex and pixel programs with
// their constant maps, and its texture stages. Setting up the pass applies
// states and stages through the state cache and switches off the stages it
// does not use; finishing it restores the states it marked.

#include "engine/main/object/NiRefPtr.h"
#include "engine/renderer/NiD3DDrawContext.h"
#include "engine/renderer/NiD3DPassStage.h"
#include "engine/renderer/NiD3DPooledRefObject.h"
#include "engine/renderer/NiD3DShaderConstantMap.h"
#include "engine/renderer/programs/NiD3DAsmPixelShader.h"
#include "engine/renderer/programs/NiD3DAsmVertexShader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NiD3DRenderStateSet;
class NiD3DShaderDeclaration;
class NiDX9Renderer;

class NiD3DRenderPass : public NiD3DPooledRefObject<NiD3DRenderPass>
{
public:
    // SetStage refuses indices not below the device's sampler count.
    static constexpr uint32_t ERROR_STAGE_INDEX = 1;

    static NiRefPtr<NiD3DRenderPass> Create();
    // The renderer passes and their stages draw for; null forgets it.
    static void SetD3DRenderer(NiDX9Renderer* renderer);
    static NiDX9Renderer* GetD3DRenderer() { return ms_pkRenderer; }
    // Frees the pass, stage, state block and render-state-set pools.
    static void ShutdownPools();

    NiD3DRenderPass();
    virtual ~NiD3DRenderPass();
    NiD3DRenderPass(const NiD3DRenderPass&) = delete;
    NiD3DRenderPass& operator=(const NiD3DRenderPass&) = delete;

    // Sets the programs and their constants; the pass index keys what the
    // constant maps read from the geometry.
    virtual uint32_t SetupShaderPrograms(const NiD3DDrawContext& context,
                                         NiD3DShaderDeclaration* declaration,
                                         uint32_t passIndex = 0);
    virtual uint32_t SetupRenderingPass(const NiD3DDrawContext& context);
    virtual uint32_t PostProcessRenderingPass(const NiD3DDrawContext& context);

    // Stores the stage under the index (null removes it); 0 or
    // ERROR_STAGE_INDEX.
    uint32_t SetStage(uint32_t index, NiD3DPassStage* stage);
    // At the next free index.
    uint32_t AppendStage(NiD3DPassStage* stage) { return SetStage(m_uiCurrentStage, stage); }
    NiD3DPassStage* GetStage(uint32_t index) const;
    uint32_t GetCurrentStage() const { return m_uiCurrentStage; }
    uint32_t GetStageCount() const { return m_uiStageCount; }
    uint32_t GetActiveStageCount() const { return m_uiActiveStages; }
    // Whether stages more stages, textures of them with textures, still fit
    // the device.
    bool CanAddStages(uint32_t stages, uint32_t textures) const;

    NiD3DRenderStateSet* GetRenderStateSet() const { return m_pkRenderStateSet; }
    void SetRenderState(uint32_t state, uint32_t value, bool restore = false);

    NiD3DAsmPixelShader* GetPixelShader() const { return m_spPixelShader; }
    void SetPixelShader(NiD3DAsmPixelShader* program) { m_spPixelShader = program; }
    NiD3DAsmVertexShader* GetVertexShader() const { return m_spVertexShader; }
    void SetVertexShader(NiD3DAsmVertexShader* program) { m_spVertexShader = program; }
    NiD3DShaderConstantMap* GetPixelConstantMap() const { return m_spPixelConstantMap; }
    void SetPixelConstantMap(NiD3DShaderConstantMap* map) { m_spPixelConstantMap = map; }
    NiD3DShaderConstantMap* GetVertexConstantMap() const { return m_spVertexConstantMap; }
    void SetVertexConstantMap(NiD3DShaderConstantMap* map) { m_spVertexConstantMap = map; }
    // File, entry point and target of each program, as the shader file names them.
    void SetPixelShaderProgramName(const char* file, const char* entry, const char* target);
    void SetVertexShaderProgramName(const char* file, const char* entry, const char* target);
    const std::string& GetPixelShaderProgramFile() const { return m_kPixelNames[0]; }
    const std::string& GetVertexShaderProgramFile() const { return m_kVertexNames[0]; }
    const std::string& GetPixelShaderEntryPoint() const { return m_kPixelNames[1]; }
    const std::string& GetPixelShaderTarget() const { return m_kPixelNames[2]; }
    const std::string& GetVertexShaderEntryPoint() const { return m_kVertexNames[1]; }
    const std::string& GetVertexShaderTarget() const { return m_kVertexNames[2]; }
    bool GetSoftwareVertexProcessing() const { return m_bSoftwareVP; }
    void SetSoftwareVertexProcessing(bool software) { m_bSoftwareVP = software; }

protected:
    static NiDX9Renderer* ms_pkRenderer;

private:
    friend class NiD3DObjectPool<NiD3DRenderPass>;
    void Clear();

    uint32_t m_uiCurrentStage = 0;
    uint32_t m_uiStageCount = 0;
    uint32_t m_uiActiveStages = 0;
    std::vector<NiD3DPassStagePtr> m_kStages;
    NiD3DRenderStateSet* m_pkRenderStateSet = nullptr;
    NiD3DShaderConstantMapPtr m_spPixelConstantMap;
    std::string m_kPixelNames[3];
    NiD3DAsmPixelShaderPtr m_spPixelShader;
    NiD3DShaderConstantMapPtr m_spVertexConstantMap;
    std::string m_kVertexNames[3];
    NiRefPtr<NiD3DAsmVertexShader> m_spVertexShader;
    bool m_bSoftwareVP = false;
};

using NiD3DRenderPassPtr = NiRefPtr<NiD3DRenderPass>;
