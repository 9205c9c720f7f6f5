#pragma once
// The level editor's dialog registry for a test, installed in its park slot;
// CloseAll closes its dialogs before the services they use go.

#include "editor/DialogSystem.h"
#include "park/ParkServices.h"
#include "support/InstalledService.h"

using InstalledDialogs = InstalledService<DialogSystem, &ParkServices::dialogs>;
