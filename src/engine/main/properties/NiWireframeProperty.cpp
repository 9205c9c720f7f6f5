/*
 * Supplies the definitions that the header's extern template declaration leaves to one source
 * file.
 */
#include "engine/main/properties/NiWireframeProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiWireframeProperty, NiProperty);
