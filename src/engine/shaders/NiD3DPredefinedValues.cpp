/*
 * Computes the numbers for engine-defined constants from the drawn object's geometry and
 * properties. The time and material getters fill a 16-float register buffer and return false,
 * leaving it untouched, when their source is missing, while a texture transform falls back to
 * identity. StoreMatrix is the last step for matrices and writes the requested variant. Apart from
 * the constant coefficient tables, the class keeps no state of its own.
 */
#include "engine/shaders/NiD3DPredefinedValues.h"

#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/properties/NiTextureTransform.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/renderer/NiD3DDrawContext.h"
#include "engine/renderer/NiD3DShaderConstantEntry.h"
#include "engine/renderer/NiD3DTimeSyncController.h"

#include <algorithm>
#include <cmath>
#include <cstring>

const float NiD3DPredefinedValues::TaylorSin[4] = {1.0f, -0.16161616f, 0.0083333002f,
                                                   -0.00019840999f};
const float NiD3DPredefinedValues::TaylorCos[4] = {-0.5f, -0.041666664f, -0.0013888889f,
                                                   0.000024801588f};

void NiD3DPredefinedValues::SetTaylorData(NiD3DShaderConstantEntry& entry, bool sine)
{
    // Sizes are in bytes: both tables hold four floats, 16 bytes, so sizeof(TaylorSin) serves for
    // the cosine too.
    entry.SetData(sine ? TaylorSin : TaylorCos, sizeof(TaylorSin), false);
    entry.m_uiElementSize = sizeof(TaylorSin);
}

namespace {
const NiProperty* PredefinedProperty(const NiD3DDrawContext& context, uint32_t type)
{
    return context.m_pkProperties ? context.m_pkProperties->GetProperty(type) : nullptr;
}
} // namespace

bool NiD3DPredefinedValues::GetTime(TimeValue which, const NiD3DDrawContext& context,
                                    float (&out)[16])
{
    const auto* extra = context.m_pkGeometry
                            ? NiDynamicCast<NiFloatExtraData>(context.m_pkGeometry->GetExtraData(
                                  NiD3DTimeSyncController::UpdateTimeName))
                            : nullptr;
    if (!extra)
        return false;
    const float t = extra->GetValue();
    const float values[] = {t, std::sin(t), std::cos(t), std::tan(t)};
    std::memset(out, 0, sizeof(out));
    // TIME_SIN_COS_TAN is 4, one past the end of values, so it must be split off before which is
    // used as an index. SIN_TIME, 1, puts sin(t) in the first four floats.
    if (which == TIME_SIN_COS_TAN)
        std::copy(values, values + 4, out);
    else
        std::fill(out, out + 4, values[which]);
    return true;
}

bool NiD3DPredefinedValues::GetMaterial(MaterialValue which, const NiD3DDrawContext& context,
                                        float (&out)[16])
{
    const auto* material =
        static_cast<const NiMaterialProperty*>(PredefinedProperty(context, NiProperty::MATERIAL));
    if (!material)
        return false;
    std::memset(out, 0, sizeof(out));
    // POWER is 4 and colors has entries 0 to 3, so it has to return before the lookup.
    if (which == POWER)
    {
        std::fill(out, out + 4, material->GetShineness());
        return true;
    }
    // The order must match MaterialValue: SPECULAR, 2, picks the third colour.
    const NiColor colors[] = {material->GetDiffuseColor(), material->GetAmbientColor(),
                              material->GetSpecularColor(), material->GetEmittance()};
    const NiColor& color = colors[which];
    out[0] = color.r;
    out[1] = color.g;
    out[2] = color.b;
    out[3] = material->GetAlpha();
    return true;
}

D3DXMATRIX NiD3DPredefinedValues::GetTextureTransform(uint32_t map, uint32_t number,
                                                      const NiD3DDrawContext& context)
{
    D3DXMATRIX matrix;
    D3DXMatrixIdentity(&matrix);
    const auto* texturing =
        static_cast<const NiTexturingProperty*>(PredefinedProperty(context, NiProperty::TEXTURING));
    if (!texturing)
        return matrix;
    const NiTexturingProperty::Map* source = nullptr;
    // A decal request with number 2 reads map DECAL_BASE + 2; below DECAL_BASE the number is
    // ignored.
    if (map < NiTexturingProperty::DECAL_BASE)
        source = texturing->GetMap(map);
    else if (map == NiTexturingProperty::DECAL_BASE)
        source = texturing->GetMap(NiTexturingProperty::DECAL_BASE + number);
    else
        source = texturing->GetShaderMap(number);
    NiTextureTransform* transform = source ? source->m_pkTextureTransform.get() : nullptr;
    if (!transform)
        return matrix;
    // The 3x3 matrix is brought up to date on demand, so it must not be read before this test.
    if (transform->m_bMatrixDirty)
        transform->UpdateMatrix();
    const float(&t)[3][3] = transform->m_aafMatrix;
    // Columns 0 and 1 are (t0, t1, 0, t2) and (t3, t4, 0, t5).
    std::memset(static_cast<void*>(&matrix), 0, sizeof(matrix));
    // Vectors are rows here: (u, v, 0, 1) gives u' = u*t[0][0] + v*t[0][1] + t[0][2], so the
    // translation sits in row 3. With unit scale and t[0][2] = 0.25, u = 0.5 becomes 0.75.
    matrix(0, 0) = t[0][0];
    matrix(1, 0) = t[0][1];
    matrix(3, 0) = t[0][2];
    matrix(0, 1) = t[1][0];
    matrix(1, 1) = t[1][1];
    matrix(3, 1) = t[1][2];
    return matrix;
}

void NiD3DPredefinedValues::StoreMatrix(const D3DXMATRIX& matrix, uint32_t variant,
                                        float (&out)[16])
{
    D3DXMATRIX value = matrix;
    if (variant == INVERSE || variant == INVERSE_TRANSPOSE)
        D3DXMatrixInverse(&value, nullptr, &matrix);
    if (variant == TRANSPOSE || variant == INVERSE_TRANSPOSE)
    {
        // Inversion has already happened, so INVERSE_TRANSPOSE transposes the inverse; the copy
        // keeps source and destination apart.
        const D3DXMATRIX plain = value;
        D3DXMatrixTranspose(&value, &plain);
    }
    std::memcpy(out, &value.m[0][0], sizeof(out));
}
