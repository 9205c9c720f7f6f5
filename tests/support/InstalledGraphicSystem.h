#pragma once
// The real graphic system, installed in its graphics slot while it lives.

#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "support/InstalledService.h"

using InstalledGraphicSystem = InstalledService<GraphicSystemImpl, &GraphicsServices::system>;
