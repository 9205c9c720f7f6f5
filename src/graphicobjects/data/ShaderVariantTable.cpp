/*
 * Holds one row per shader number and one column per render pass, filled by asking the graphics
 * core for each variant. Readers go through the shared table, which works before Build but then
 * knows only the normal column.
 */
#include "graphicobjects/data/ShaderVariantTable.h"

#include "graphicobjects/GraphicsCoreLink.h"

ShaderVariantTable::ShaderVariantTable()
{
    for (int32_t shader = 0; shader < ShaderCount; ++shader)
    {
        m_aaiRows[shader][PASS_NORMAL] = shader;
    }
}

void ShaderVariantTable::Build(GraphicsCoreLink& core)
{
    for (int32_t shader = 0; shader < ShaderCount; ++shader)
    {
        std::array<int32_t, PassCount>& row = m_aaiRows[shader];
        row[PASS_NORMAL] = shader;
        // The level-of-detail column keeps the shader where it has no
        // lower-detail form.
        const int32_t lod = core.LodVariantOf(shader, true);
        // If the core answers 0 for shader 12, this column holds 12; the columns below store a 0
        // as it is.
        row[PASS_LOD] = lod ? lod : shader;
        row[PASS_SHADOWED] = core.ShadowedVariantOf(shader);
        row[PASS_SHADOW_MAP] = core.ShadowVariantOf(shader);
        row[PASS_PICKING] = core.PickingVariantOf(shader);
        row[PASS_HIGHLIGHT] = core.HighlightVariantOf(shader);
    }
}

int32_t ShaderVariantTable::Get(int32_t shader, uint32_t pass) const
{
    // Valid shaders are 0 to 136 and valid passes 0 to 5, so shader 137 or pass 6 gives 0 instead
    // of reading past the array.
    if (shader < 0 || shader >= ShaderCount || pass >= PassCount)
    {
        return 0;
    }
    return m_aaiRows[shader][pass];
}

ShaderVariantTable& SHADERVARIANTS()
{
    // Constructed on the first call, so the normal column is set before anyone can read it.
    static ShaderVariantTable table;
    return table;
}

void BuildShaderVariantTable(GraphicsCoreLink& core)
{
    SHADERVARIANTS().Build(core);
}
