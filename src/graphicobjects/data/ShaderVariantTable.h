#pragma once
// The shader each shader number switches to in each render pass: column 0
// normal (the shader itself), 1 level of detail, 2 shadowed, 3 shadow-map
// generation, 4 picking, 5 highlight. Filled once from the shader system's
// mappings when the graphics core starts; until then only column 0 is set.

#include <array>
#include <cstdint>

class GraphicsCoreLink;

class ShaderVariantTable
{
public:
    static constexpr int32_t ShaderCount = 137;
    static constexpr uint32_t PassCount = 6;
    enum Pass : uint32_t
    {
        PASS_NORMAL = 0,
        PASS_LOD = 1,
        PASS_SHADOWED = 2,
        PASS_SHADOW_MAP = 3,
        PASS_PICKING = 4,
        PASS_HIGHLIGHT = 5
    };

    ShaderVariantTable();
    void Build(GraphicsCoreLink& core);
    // 0 for a shader number outside the table or a pass past the last.
    int32_t Get(int32_t shader, uint32_t pass) const;

private:
    std::array<std::array<int32_t, PassCount>, ShaderCount> m_aaiRows{};
};

// The program's one table.
ShaderVariantTable& SHADERVARIANTS();
// Fills SHADERVARIANTS() from the core's mappings.
void BuildShaderVariantTable(GraphicsCoreLink& core);
