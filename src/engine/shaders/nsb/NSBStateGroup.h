#pragma once
// An ordered list of (state, value) settings in the engine's own numbering of
// render, texture-stage or sampler states.

#include <cstdint>
#include <string>
#include <vector>

class NiBinaryShaderStream;
class NiD3DPassStage;
class NiD3DRenderStateSet;

struct NSBStateGroupEntry
{
    static constexpr uint32_t FLAG_SAVE = 1;
    static constexpr uint32_t FLAG_USE_MAP_VALUE = 2;

    bool IsSaved() const { return (m_uiFlags & FLAG_SAVE) != 0; }
    bool UsesMapValue() const { return (m_uiFlags & FLAG_USE_MAP_VALUE) != 0; }

    uint32_t m_uiFlags = 0;
    uint32_t m_uiState = 0;
    uint32_t m_uiValue = 0;
    std::string m_kMapValue;
};

class NSBStateGroup
{
public:
    // Adds the state, or overwrites its value with a report.
    void SetState(uint32_t state, uint32_t value, bool save);
    const NSBStateGroupEntry* FindStateInGroup(uint32_t state) const;
    const std::vector<NSBStateGroupEntry>& GetStates() const { return m_kStates; }
    uint32_t GetStateCount() const { return static_cast<uint32_t>(m_kStates.size()); }

    // Translate every entry that has a Direct3D 9 form into the renderer's
    // states (entries without one are skipped); false only for an empty
    // group.
    bool SetupRenderStateGroup(NiD3DRenderStateSet& group) const;
    bool SetupTextureStageGroup(NiD3DPassStage& stage) const;
    bool SetupTextureSamplerGroup(NiD3DPassStage& stage) const;

    bool SaveBinary(NiBinaryShaderStream& stream) const;
    bool LoadBinary(NiBinaryShaderStream& stream);

private:
    using TranslateFunction = bool (*)(const NSBStateGroupEntry& entry, uint32_t& state,
                                       uint32_t& value);
    // Calls apply(state, value, save) for each entry without a map value that
    // translate gives a Direct3D state and value for; false only for an empty
    // group.
    template <class Apply> bool ApplyTranslated(TranslateFunction translate, Apply apply) const;

    std::vector<NSBStateGroupEntry> m_kStates;
};
