/*
 * Implements the class record with NiSingleInterpController, not the value template, as parent.
 */
#include "engine/animation/controllers/NiBoolInterpController.h"

NI_IMPLEMENT_CLASS(NiBoolInterpController, NiSingleInterpController);
