#pragma once
// A real bank for a test, installed in PARKSERVICES().ecoSim while it lives.

#include "InstalledService.h"
#include "economy/EcoSimImpl.h"
#include "park/ParkServices.h"

using InstalledBank = InstalledService<EcoSimImpl, &ParkServices::ecoSim>;
