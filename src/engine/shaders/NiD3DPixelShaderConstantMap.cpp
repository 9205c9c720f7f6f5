#include "engine/shaders/NiD3DPixelShaderConstantMap.h"

#include "engine/renderer/shaderdesc/NiD3DPredefinedConstants.h"
#include "engine/shaders/NiD3DPredefinedValues.h"

namespace {
enum PixelMapping : uint32_t
{
    PIXEL_TAYLOR_SIN = 1,
    PIXEL_TAYLOR_COS = 2,
    PIXEL_FIRST_TIME = 3,
    PIXEL_LAST_TIME = 7,
    PIXEL_FIRST_MATERIAL = 8,
    PIXEL_MATERIAL_POWER = 12
};
} // namespace

NiD3DPixelShaderConstantMap::NiD3DPixelShaderConstantMap(NiDX9Renderer* renderer)
    : NiD3DDefinedConstantMap(renderer)
{
}

uint32_t NiD3DPixelShaderConstantMap::SetupPredefinedEntry(Entry& entry)
{
    const uint32_t id = NiD3DPredefinedConstants::LookUpPixelName(entry.GetKey());
    if (id == 0)
        return ERROR_INVALID_MAPPING;
    entry.m_uiMapping = id;
    entry.SetValueType(NiShaderAttributeDesc::ATTRIB_TYPE_POINT4);
    if (id == PIXEL_TAYLOR_SIN || id == PIXEL_TAYLOR_COS)
        NiD3DPredefinedValues::SetTaylorData(entry, id == PIXEL_TAYLOR_SIN);
    return SUCCESS;
}

uint32_t NiD3DPixelShaderConstantMap::ComputeDefinedValue(const Entry& entry,
                                                          const NiD3DDrawContext& context,
                                                          float (&out)[16], bool& hasValue) const
{
    hasValue = false;
    const uint32_t id = entry.m_uiMapping;
    if (id >= PIXEL_FIRST_TIME && id <= PIXEL_LAST_TIME)
    {
        hasValue = NiD3DPredefinedValues::GetTime(
            static_cast<NiD3DPredefinedValues::TimeValue>(id - PIXEL_FIRST_TIME), context, out);
        return hasValue ? SUCCESS : ERROR_NOT_FOUND;
    }
    if (id >= PIXEL_FIRST_MATERIAL && id <= PIXEL_MATERIAL_POWER)
        hasValue = NiD3DPredefinedValues::GetMaterial(
            static_cast<NiD3DPredefinedValues::MaterialValue>(id - PIXEL_FIRST_MATERIAL), context,
            out);
    return SUCCESS;
}

uint32_t NiD3DPixelShaderConstantMap::SetDefinedConstant(Entry& entry,
                                                         const NiD3DDrawContext& context)
{
    if (entry.m_uiMapping == PIXEL_TAYLOR_SIN || entry.m_uiMapping == PIXEL_TAYLOR_COS)
        return SendToProgram(entry, nullptr, 0);
    return SendDefinedValue(entry, context);
}
