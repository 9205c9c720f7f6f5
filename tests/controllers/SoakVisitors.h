#pragma once
// Visitors in the soak park: a park entrance (the visitor home, which notes
// in its blog when the park is full), a kiosk, a bench, a toilet and a bin
// beside the way cross, and visitors of the kind "visitorai" with the needs those serve,
// their candidate lists and the need, interactor-list and navigation
// controllers. The park must have been built (and is run and digested) by
// SoakPark; the visitors are placed on the way cross, drawn from its seeded
// generator.

#include <cstdint>
#include <vector>

class SoakPark;

class SoakVisitors
{
public:
    // Adds the facilities and count visitors to the ready park; the object
    // manager indexes the VISITOR flag while the visitors are there.
    SoakVisitors(SoakPark& park, int32_t count);
    ~SoakVisitors();
    SoakVisitors(const SoakVisitors&) = delete;
    SoakVisitors& operator=(const SoakVisitors&) = delete;

    const std::vector<uint32_t>& Visitors() const { return m_visitors; }
    // The park holds this many visitors at most.
    static constexpr int32_t kMaxVisitors = 12;
    // The kiosk, bench, toilet and bin, in that order.
    const std::vector<uint32_t>& Facilities() const { return m_facilities; }
    uint32_t Home() const { return kHomeId; }

    // The first ids of the facilities and of the visitors.
    static constexpr uint32_t kHomeId = 39999;
    static constexpr uint32_t kFirstFacilityId = 40000;
    static constexpr uint32_t kFirstVisitorId = 50000;

private:
    void AddHome(float middle, float cell);
    void AddFacilities(float middle, float cell);
    void AddVisitor(uint32_t id, int32_t side, float cell);

    std::vector<uint32_t> m_facilities;
    std::vector<uint32_t> m_visitors;
};
