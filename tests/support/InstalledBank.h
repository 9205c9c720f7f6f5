#pragma once
// A real bank for a test: installed in PARKSERVICES().ecoSim, the one way the
// code reaches the bank, for as long as it lives; the slot then gets back what
// it held before. Declare it after any FakeParkServices of the fixture, so that
// the fakes do not replace it.

#include "economy/EcoSimImpl.h"
#include "park/ParkServices.h"

class InstalledBank : public EcoSimImpl
{
public:
    InstalledBank() : m_previous(PARKSERVICES().ecoSim) { PARKSERVICES().ecoSim = this; }
    ~InstalledBank() override { PARKSERVICES().ecoSim = m_previous; }
    InstalledBank(const InstalledBank&) = delete;
    InstalledBank& operator=(const InstalledBank&) = delete;

private:
    EcoSimLink* m_previous;
};
