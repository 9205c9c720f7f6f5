#pragma once
// "stresstest": the test location under a fixed schedule that keeps opening
// the menu, building, deleting, saving and loading objects, for endurance and
// memory tests. The schedule counter is program-wide and never reset, so the
// schedule goes on where it stopped when the state is entered again.

#include "core/Singleton.h"
#include "game/states/StateTest.h"
#include "objects/variables/HashKey.h"

#include <cstdint>
#include <string_view>

class StateStressTest : public StateTest
{
public:
    static constexpr char16_t kSource[] = u"Source\\StateStressTest";

    // Reads the limits of the record "stresstest" of the data folder ".".
    StateStressTest();

    void Tick() override;

    static uint16_t GetScheduleCounter() { return s_counter; }
    static void SetScheduleCounter(uint16_t counter) { s_counter = counter; }

    uint32_t GetMaxObjects() const { return m_maxObjects; }
    uint32_t GetMaxAnimals() const { return m_maxAnimals; }
    uint32_t GetMaxVisitors() const { return m_maxVisitors; }
    uint32_t GetMaxStaff() const { return m_maxStaff; }

private:
    void OpenMenu();
    void BuildObjects();
    void BuildSpecialObjects(uint32_t limit, HashKey kind, std::u16string_view folderText);
    void Save(uint16_t n);
    void Load();
    void DeleteObjects();

    uint32_t m_maxObjects = 30000;
    uint32_t m_maxAnimals = 0;
    uint32_t m_maxVisitors = 0;
    uint32_t m_maxStaff = 0;

    static inline uint16_t s_counter = 0;
};

inline StateStressTest& STATESTRESSTEST()
{
    return Singleton<StateStressTest>::Instance();
}
