// The rows of the colour and bool key types, which need nothing beyond the
// defaults of time-and-value records.
#include "engine/animation/keys/KeyTypeRegistrations.h"
#include "engine/animation/keys/KeyTypeRow.h"

void RegisterColorKeyTypes()
{
    RegisterKeyTypeRows<ColorKey, LinearColorKey, StepColorKey>();
}

void RegisterBoolKeyTypes()
{
    RegisterKeyTypeRows<BoolKey, StepBoolKey>();
}
