/*
 * Compares two geometries by what affects their drawing and stops at the first difference. Matches
 * tests the alpha flag, then the layout of the model data, then walks both property sets type by
 * type, leaving names and material values to the helpers. The geometries are held by reference and
 * must outlive the objects that compare them.
 */
#include "graphics/batch/BatchMaterial.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiPropertySet.h"

#include <cmath>
#include <cstring>

namespace {

// Two null names are equal and a null never equals a text, so strcmp gets only non-null pointers.
bool SameNames(const char* a, const char* b)
{
    return (!a || !b) ? a == b : std::strcmp(a, b) == 0;
}

bool CloseColours(const NiColor& a, const NiColor& b)
{
    // The bound is inclusive and per channel: 0.500 and 0.503 match, 0.500 and 0.505 do not. Such
    // equality does not chain: the first and last of three neighbouring colours may differ.
    return std::fabs(a.r - b.r) <= BatchMaterial::kColourTolerance &&
           std::fabs(a.g - b.g) <= BatchMaterial::kColourTolerance &&
           std::fabs(a.b - b.b) <= BatchMaterial::kColourTolerance;
}

bool SameMaterialColours(const NiProperty* a, const NiProperty* b)
{
    const auto* ma = NiDynamicCast<NiMaterialProperty>(const_cast<NiProperty*>(a));
    const auto* mb = NiDynamicCast<NiMaterialProperty>(const_cast<NiProperty*>(b));
    if (!ma || !mb)
    {
        return false;
    }
    return std::fabs(ma->GetAlpha() - mb->GetAlpha()) <= BatchMaterial::kScalarTolerance &&
           std::fabs(ma->GetShineness() - mb->GetShineness()) <= BatchMaterial::kScalarTolerance &&
           CloseColours(ma->GetEmittance(), mb->GetEmittance()) &&
           CloseColours(ma->GetSpecularColor(), mb->GetSpecularColor()) &&
           CloseColours(ma->GetDiffuseColor(), mb->GetDiffuseColor()) &&
           CloseColours(ma->GetAmbientColor(), mb->GetAmbientColor());
}

} // namespace

bool BatchMaterial::Matches(const BatchMaterial& other) const
{
    if (m_ucAlpha != other.m_ucAlpha)
    {
        return false;
    }
    const NiGeometryData* a = m_kGeometry.GetModelData();
    const NiGeometryData* b = other.m_kGeometry.GetModelData();
    if (!a || !b || a->GetTextureSets() != b->GetTextureSets() ||
        a->GetNormalBinormalTangentMethod() != b->GetNormalBinormalTangentMethod())
    {
        return false;
    }
    const NiPropertySet* pa = m_kGeometry.GetPropertyState();
    const NiPropertySet* pb = other.m_kGeometry.GetPropertyState();
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        const NiProperty* x = pa ? pa->GetProperty(type) : nullptr;
        const NiProperty* y = pb ? pb->GetProperty(type) : nullptr;
        if (!x || !y)
        {
            // A geometry without a property state counts as having no properties. A type absent on
            // both sides agrees; absent on one side it is a difference.
            if (x != y)
            {
                return false;
            }
            continue;
        }
        if (!SameNames(x->GetName(), y->GetName()))
        {
            return false;
        }
        if (type == NiProperty::MATERIAL && !SameMaterialColours(x, y))
        {
            return false;
        }
    }
    return true;
}
