#include "engine/animation/controllers/NiPoint3InterpController.h"

NI_IMPLEMENT_CLASS(NiPoint3InterpController, NiSingleInterpController);
