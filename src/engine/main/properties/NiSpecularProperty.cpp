/*
 * Supplies the out-of-line definitions of the specular property through the field-class macro.
 */
#include "engine/main/properties/NiSpecularProperty.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiSpecularProperty, NiProperty);
