/*
 * Implements the class macro only; the behaviour comes from the header's templates.
 */
#include "engine/animation/controllers/NiFloatInterpController.h"

NI_IMPLEMENT_CLASS(NiFloatInterpController, NiSingleInterpController);
