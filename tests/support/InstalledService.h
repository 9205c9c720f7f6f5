#pragma once
// A real service for a test, installed in its slot of a service bag (the one
// way the code reaches it) for as long as it lives; the slot then gets back
// what it held before. Declare it after any fakes of the fixture that fill the
// same bag, so that the fakes do not replace it.
//   InstalledService<Inventory, &ParkServices::inventory> inventory;

#include "core/Singleton.h"

#include <type_traits>

namespace installed {
template <typename Member> struct SlotOf;
template <typename Bag, typename Link> struct SlotOf<Link * Bag::*>
{
    using BagType = Bag;
    using LinkType = Link;
};
} // namespace installed

template <typename Service, auto Slot> class InstalledService : public Service
{
    using Bag = typename installed::SlotOf<decltype(Slot)>::BagType;
    using Link = typename installed::SlotOf<decltype(Slot)>::LinkType;
    static_assert(std::is_base_of_v<Link, Service>, "the service must implement its slot's link");

public:
    InstalledService() : m_previous(Singleton<Bag>::Instance().*Slot)
    {
        Singleton<Bag>::Instance().*Slot = this;
    }
    ~InstalledService() override { Singleton<Bag>::Instance().*Slot = m_previous; }
    InstalledService(const InstalledService&) = delete;
    InstalledService& operator=(const InstalledService&) = delete;

private:
    Link* m_previous;
};
