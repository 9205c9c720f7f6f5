#include "engine/animation/bspline/NiBSplineBasisData.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiBSplineBasisData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiBSplineBasisData)

// The control-point count sets up the basis; it is not listed.
constexpr auto NiBSplineBasisData::Fields()
{
    using Self = NiBSplineBasisData;
    return std::tuple{
        NiAccessorField(&Self::GetControlPointCount, &Self::SetControlPointCount, nullptr)
            .Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY),
    };
}

template class NiFieldObject<NiBSplineBasisData, NiObject>;
