/*
 * Supplies the out-of-line definitions of the shading property through the field-class macro.
 */
#include "engine/main/properties/NiShadeProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiShadeProperty, NiProperty);
