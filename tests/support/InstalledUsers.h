#pragma once
// A real, fresh user manager for a test: installed in PARKSERVICES().users,
// the one way the code reaches the users, for as long as it lives; the slot
// then gets back what it held before. Declare it after any FakeParkServices
// of the fixture, so that the fakes do not replace it.

#include "game/users/UserManager.h"
#include "park/ParkServices.h"

class InstalledUsers : public UserManager
{
public:
    InstalledUsers() : m_previous(PARKSERVICES().users) { PARKSERVICES().users = this; }
    ~InstalledUsers() override { PARKSERVICES().users = m_previous; }
    InstalledUsers(const InstalledUsers&) = delete;
    InstalledUsers& operator=(const InstalledUsers&) = delete;

private:
    UserManagerLink* m_previous;
};
