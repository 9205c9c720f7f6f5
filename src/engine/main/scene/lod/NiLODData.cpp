/*
 * The base has no fields to compare, so its equality test holds for any argument.
 */
#include "engine/main/scene/lod/NiLODData.h"

NI_IMPLEMENT_CLASS(NiLODData, NiObject);

bool NiLODData::IsEqual(const NiObject*) const
{
    return true;
}
