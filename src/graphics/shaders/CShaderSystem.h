#pragma once
// One loaded engine shader per EShader value, fetched by name from the
// renderer's shader factory, so drawing code asks by number and never handles
// shader names or files. It also maps a shader to the related shaders other
// passes need (level of detail, shadowed, shadow map, picking, highlight,
// normal-mapped, special, deep sea) and keeps the newest modification stamp
// of the effect files in the shader folders.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "engine/main/render/NiShader.h"
#include "graphics/shaders/EShader.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

class CShaderSystem
{
public:
    CShaderSystem();
    ~CShaderSystem();
    CShaderSystem(const CShaderSystem&) = delete;
    CShaderSystem& operator=(const CShaderSystem&) = delete;

    // Loads every named shader from the current shader factory and stamps the
    // ".fx" and ".fxo" files under the folders. False only without a factory.
    bool Initialize(const WStringList& folders);
    // Drops every loaded shader.
    void ReleaseShaders();

    // The loaded shader, or null; a named shader that is not loaded is logged
    // the first time it is asked for after each load.
    NiShader* GetShader(EShader shader) const;
    // Empty for 0, 103 and values outside 0 to 136.
    static const char* GetShaderName(EShader shader);
    // The lowest value whose loaded shader has the name (any letter case); 0 when none.
    EShader GetShaderIndex(std::u16string_view name) const;
    NiShader* FindShader(std::u16string_view name) const;
    // Signed stamp of the newest effect file seen; -1 before any.
    int64_t GetNewestEffectStamp() const { return m_iNewestEffectStamp; }

    // Last-write stamp of one file for newer-than comparisons; -1 when missing.
    static int64_t GetFileTimeStamp(std::u16string_view path);

    // Variant mappings.
    static EShader GetLoDShader(EShader shader, bool lod);
    static bool IsLoDShader(EShader shader);
    // The fur shaders 105 to 112, with their level-of-detail forms.
    static bool IsFurShader(EShader shader);
    static EShader GetShadowedShader(EShader shader);
    static EShader GetShadowMapShader(EShader shader);
    static EShader GetPickingShader(EShader shader);
    static EShader GetHighlightShader(EShader shader);
    static bool IsNBTShader(EShader shader);
    static bool IsSpecialShader(EShader shader);
    static EShader GetSpecialShader(EShader shader);
    static EShader GetNBTShader(EShader shader);
    static EShader GetDeepSeaShader(EShader shader);
    static EShader GetDeepSeaNormalShader(EShader shader);

private:
    void StampEffectFiles(const WStringList& folders);

    std::array<NiShaderPtr, SHADER_COUNT> m_aspShaders;
    int64_t m_iNewestEffectStamp = -1;
    // Values whose absence was logged since the last load, so a missing shader
    // asked for every frame fills the log with one line, not thousands.
    mutable std::bitset<SHADER_COUNT> m_kReportedMissing;
};

inline CShaderSystem& SHADERSYSTEM()
{
    return Singleton<CShaderSystem>::Instance();
}
