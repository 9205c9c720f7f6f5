/*
 * Checks the registry that destroys singletons in reverse order of registration, first directly
 * and then through the Singleton accessor. In the fixture tests, callbacks log their name, remove
 * their object from the registry as a service would, and count their own release, so that order
 * and ownership can both be checked. The accessor test works on the process-wide registry with
 * fake services that log creation and deletion. Both logs are globals that outlive a test, so they
 * have to be cleared before use.
 */
#include "core/SingletonRegistry.h"
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> g_deleted;

// Counts its invocations and remembers the order across callbacks.
class RecordingCallback : public Callback
{
public:
    RecordingCallback(SingletonRegistry& registry, void* object, std::string name, int& released)
        : m_registry(registry), m_object(object), m_name(std::move(name)), m_released(released)
    {
    }
    ~RecordingCallback() override { ++m_released; }
    void Invoke() override
    {
        // The name is logged before the call to Remove, because Remove releases the callback held
        // for the object, which is this one. No member is read afterwards.
        g_deleted.push_back(m_name);
        m_registry.Remove(m_object); // as a service's destructor does
    }
    bool IsEqual(const Callback& other) const override { return &other == this; }

private:
    SingletonRegistry& m_registry;
    void* m_object;
    std::string m_name;
    int& m_released;
};

class SingletonRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { g_deleted.clear(); }

    void Add(void* object, const std::string& name)
    {
        registry.Add(object, std::make_unique<RecordingCallback>(registry, object, name, released));
    }

    SingletonRegistry registry;
    // Counts destroyed callbacks, not invoked ones: a refused or removed callback raises it
    // without ever having been invoked.
    int released = 0;
    // Only the addresses matter, as the keys under which callbacks are registered.
    int a = 0, b = 0, c = 0;
};
} // namespace

TEST_F(SingletonRegistryTest, DestroysInReverseOrderAndReleasesEachCallbackOnce)
{
    Add(&a, "A");
    Add(&b, "B");
    Add(&c, "C");
    registry.DestroyAll();
    EXPECT_EQ(g_deleted, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(released, 3);
    registry.DestroyAll();
    EXPECT_EQ(g_deleted.size(), 3u);
    // Destroyed entries still occupy their slots, so the count stays 3 although nothing is left to
    // invoke.
    EXPECT_EQ(registry.Count(), 3);
}

TEST_F(SingletonRegistryTest, SecondAddOfTheSameObjectIsRefused)
{
    Add(&a, "A");
    testing::internal::CaptureStderr();
    Add(&a, "A again");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Object is added twice??\n");
    EXPECT_EQ(registry.Count(), 1);
    EXPECT_EQ(released, 1); // the refused callback was not kept
}

TEST_F(SingletonRegistryTest, FullRegistryGivesUpRemovedSlotsAndKeepsTheOrder)
{
    // Sized in full up front: the registry is keyed by element addresses, and a growing vector
    // would move its elements.
    std::vector<int> objects(SingletonRegistry::kCapacity + 2);
    for (int i = 0; i < SingletonRegistry::kCapacity; ++i)
    {
        Add(&objects[i], std::to_string(i));
        if (i >= 2)
        {
            registry.Remove(&objects[i]); // removed slots stay used until the table is full
        }
    }
    EXPECT_EQ(registry.Count(), SingletonRegistry::kCapacity);
    // Every slot is used, yet only 0 and 1 are still live. This Add drops the removed slots and
    // leaves 0, 1 and late, hence the count of 3.
    Add(&objects[SingletonRegistry::kCapacity], "late");
    EXPECT_EQ(registry.Count(), 3);
    EXPECT_TRUE(registry.Contains(&objects[SingletonRegistry::kCapacity]));
    registry.DestroyAll();
    EXPECT_EQ(g_deleted, (std::vector<std::string>{"late", "1", "0"}));
}

TEST_F(SingletonRegistryTest, FullRegistryWithoutRemovedSlotsRefusesAndSaysSo)
{
    std::vector<int> objects(SingletonRegistry::kCapacity + 1);
    for (int i = 0; i < SingletonRegistry::kCapacity; ++i)
    {
        Add(&objects[i], std::to_string(i));
    }
    testing::internal::CaptureStderr();
    Add(&objects.back(), "overflow");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Singleton registry is full\n");
    EXPECT_EQ(registry.Count(), SingletonRegistry::kCapacity);
    EXPECT_FALSE(registry.Contains(&objects.back()));
}

TEST_F(SingletonRegistryTest, RemoveClearsTheSlotAndIgnoresStrangers)
{
    Add(&a, "A");
    Add(&b, "B");
    // c was never added, so removing it must not release anybody else's callback.
    registry.Remove(&c);
    EXPECT_EQ(released, 0);
    registry.Remove(&a);
    EXPECT_EQ(released, 1);
    registry.DestroyAll();
    EXPECT_EQ(g_deleted, (std::vector<std::string>{"B"}));
}

namespace {
std::vector<std::string> g_serviceLog;

// Each character makes a distinct type, and so a distinct singleton with its own log lines.
template <char Name> class FakeService
{
public:
    FakeService() { g_serviceLog.push_back(std::string("create ") + Name); }
    ~FakeService() { g_serviceLog.push_back(std::string("delete ") + Name); }
};

using First = FakeService<'1'>;
using Second = FakeService<'2'>;

// A service whose construction needs another service: the other registers first.
class Dependent
{
public:
    // First is registered before this constructor returns, so the reverse order deletes it after
    // Dependent and the needed service outlives its user.
    Dependent() { Singleton<First>::Instance(); }
    ~Dependent() { g_serviceLog.push_back("delete dependent"); }
};
} // namespace

TEST(SingletonAccessor, CreatesOnFirstUseAndDestroysLastCreatedFirst)
{
    g_serviceLog.clear();
    First& first = Singleton<First>::Instance();
    EXPECT_EQ(&Singleton<First>::Instance(), &first);
    Singleton<Second>::Instance();
    SingletonRegistry::Instance().DestroyAll();
    EXPECT_EQ(g_serviceLog,
              (std::vector<std::string>{"create 1", "create 2", "delete 2", "delete 1"}));
    EXPECT_FALSE(Singleton<First>::Exists());

    // After destruction the accessor makes a new service.
    g_serviceLog.clear();
    // Logs only "create 1", which comes from First; Dependent is silent about its own creation.
    Singleton<Dependent>::Instance();
    Singleton<Second>::Instance();
    Singleton<Second>::Destroy(); // deleted directly: the registry then skips it
    SingletonRegistry::Instance().DestroyAll();
    EXPECT_EQ(g_serviceLog, (std::vector<std::string>{"create 1", "create 2", "delete 2",
                                                      "delete dependent", "delete 1"}));
}
