#include "engine/main/geometry/screen/NiScreenGeometry.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_CLASS(NiScreenGeometry, NiTriShape);
NI_IMPLEMENT_STREAM_CREATE(NiScreenGeometry);

// Everything it streams, compares and copies is its base's.
constexpr auto NiScreenGeometry::Fields()
{
    return std::tuple{};
}

template class NiFieldObject<NiScreenGeometry, NiTriShape>;
