/*
 * Forgets every resolved place when the shape or the table edition changes, then looks a code's
 * places up again on first demand.
 */
#include "ai/controllers/NeedValuePlaces.h"

#include "objects/variables/VariableTypes.h"

void NeedValuePlaces::Reset(const VariableShape& shape)
{
    m_shapeId = shape.Id();
    m_edition = NeedCodes::Edition();
    m_places.fill({kUnresolved, kUnresolved});
}

// Must set both places together, since Of tests the rate alone to see whether a code is resolved.
void NeedValuePlaces::Resolve(NeedCode code, Places& places) const
{
    const auto index = static_cast<size_t>(code);
    places.rate = m_shape->Find(kTableIndex<float>, NeedCodes::NeedKey[index]);
    places.satisfaction = m_shape->Find(kTableIndex<float>, NeedCodes::SatKey[index]);
}
