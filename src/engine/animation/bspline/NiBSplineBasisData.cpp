#include "engine/animation/bspline/NiBSplineBasisData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

// The control-point count sets up the basis; it is not listed.
constexpr auto NiBSplineBasisData::Fields()
{
    return std::tuple{
        NiAccessorField(&Self::GetControlPointCount, &Self::SetControlPointCount, nullptr)
            .Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiBSplineBasisData, NiObject);
