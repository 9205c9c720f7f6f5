/*
 * Supplies the out-of-line definitions of the dithering property through the field-class macro.
 */
#include "engine/main/properties/NiDitherProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiDitherProperty, NiProperty);
