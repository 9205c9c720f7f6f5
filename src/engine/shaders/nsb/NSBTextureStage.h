#pragma once
// One texture stage of a binary shader pass: its texture source, stage and
// sampler states and an optional texture transform.

#include "engine/shaders/nsb/NSBOptionalRecord.h"
#include "engine/shaders/nsb/NSBStateGroup.h"

#include <cstdint>
#include <memory>
#include <string>

class NiBinaryShaderStream;
class NiD3DPassStage;

class NSBTextureStage
{
public:
    // Top four bits of the transform flags: a global matrix named by the
    // global name.
    static constexpr uint32_t TransformSourceGlobal = 0x10000000;
    static constexpr uint32_t TransformSourceConstant = 0x20000000;

    NSBTextureStage();

    const std::string& GetName() const { return m_kName; }
    void SetName(const char* name) { m_kName = name ? name : ""; }
    uint32_t GetStage() const { return m_uiStage; }
    void SetStage(uint32_t stage) { m_uiStage = stage; }
    uint32_t GetTextureFlags() const { return m_uiTextureFlags; }
    void SetTextureFlags(uint32_t flags) { m_uiTextureFlags = flags; }

    // Created on first request.
    NSBStateGroup* GetTextureStageGroup() { return NSBOnDemand(m_pkStageGroup); }
    NSBStateGroup* GetSamplerStageGroup() { return NSBOnDemand(m_pkSamplerGroup); }
    const NSBStateGroup* FindTextureStageGroup() const { return m_pkStageGroup.get(); }
    const NSBStateGroup* FindSamplerStageGroup() const { return m_pkSamplerGroup.get(); }

    bool GetTextureTransform() const { return m_bTextureTransform; }
    void SetTextureTransform(bool on) { m_bTextureTransform = on; }
    const float* GetTextureTransformMatrix() const { return m_afTransform; }
    void SetTextureTransformMatrix(const float matrix[16]);
    uint32_t GetTextureTransformFlags() const { return m_uiTransformFlags; }
    void SetTextureTransformFlags(uint32_t flags) { m_uiTransformFlags = flags; }
    const std::string& GetGlobalName() const { return m_kGlobalName; }
    void SetGlobalName(const char* name) { m_kGlobalName = name ? name : ""; }

    // Fills a renderer stage: number, texture source, transform flags and
    // global name, the translated states and the transform matrix.
    bool SetupNiD3DTextureStage(NiD3DPassStage& stage) const;

    bool SaveBinary(NiBinaryShaderStream& stream) const;
    bool LoadBinary(NiBinaryShaderStream& stream);

private:
    std::string m_kName;
    uint32_t m_uiStage = 0;
    uint32_t m_uiTextureFlags = 0;
    std::unique_ptr<NSBStateGroup> m_pkStageGroup;
    std::unique_ptr<NSBStateGroup> m_pkSamplerGroup;
    bool m_bTextureTransform = false;
    float m_afTransform[16];
    uint32_t m_uiTransformFlags = 0;
    std::string m_kGlobalName;
};
