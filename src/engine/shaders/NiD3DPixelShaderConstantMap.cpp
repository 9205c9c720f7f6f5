/*
 * Turns a pixel constant's name into a numeric mapping and later computes its four-component value
 * from that number for a draw, leaving time and material to the shared base class.
 */
#include "engine/shaders/NiD3DPixelShaderConstantMap.h"

#include "engine/renderer/shaderdesc/NiD3DPredefinedConstants.h"

namespace {
enum PixelMapping : uint32_t
{
    PIXEL_TAYLOR_SIN = 1,
    PIXEL_TAYLOR_COS = 2,
    // Ids 3 to 7 leave room for the five TimeValue members, so material starts at 8.
    PIXEL_FIRST_TIME = 3,
    PIXEL_FIRST_MATERIAL = 8
};
} // namespace

NiD3DPixelShaderConstantMap::NiD3DPixelShaderConstantMap(NiDX9Renderer* renderer)
    : NiD3DDefinedConstantMap(
          renderer, {PIXEL_TAYLOR_SIN, PIXEL_TAYLOR_COS, PIXEL_FIRST_TIME, PIXEL_FIRST_MATERIAL})
{
}

uint32_t NiD3DPixelShaderConstantMap::SetupPredefinedEntry(Entry& entry)
{
    const uint32_t id = NiD3DPredefinedConstants::LookUpPixelName(entry.GetKey());
    // Zero means the name is unknown; the entry is left unchanged.
    if (id == 0)
        return ERROR_INVALID_MAPPING;
    entry.m_uiMapping = id;
    entry.SetValueType(NiShaderAttributeDesc::ATTRIB_TYPE_POINT4);
    SetupTaylorEntry(entry);
    return SUCCESS;
}

uint32_t NiD3DPixelShaderConstantMap::ComputeDefinedValue(const Entry& entry,
                                                          const NiD3DDrawContext& context,
                                                          float (&out)[16], bool& hasValue) const
{
    return ComputeTimeOrMaterial(entry.m_uiMapping, context, out, hasValue);
}
