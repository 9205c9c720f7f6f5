#pragma once
// The registry of the AI controllers. Each kind of controller is one object
// registered under a name in update pass 0 or 1; objects name the controllers
// that serve them in their CONTROLLER list and are registered with each of
// them on activation. Once per AI tick every controller of pass 0, then every
// controller of pass 1, updates the objects whose turn it is. Main thread only.

#include "ai/controllers/AIControllerPtr.h"
#include "core/Singleton.h"
#include "core/Strings.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class AIScanTarget;

class AISystemImpl
{
public:
    AISystemImpl() = default;
    AISystemImpl(const AISystemImpl&) = delete;
    AISystemImpl& operator=(const AISystemImpl&) = delete;
    virtual ~AISystemImpl();

    // False when already initialised.
    bool Initialize();
    // Releases every controller and empties the registry; nothing when not initialised.
    void Release();

    // Registers, names, configures and initialises the controller. An empty or
    // taken name or a null controller is ignored.
    void AddController(std::string_view name, AIController* controller, int32_t updatePass);
    // Null for an empty or unknown name.
    AIController* GetController(std::string_view name) const;
    // One AI tick of all controllers: pass 0, then pass 1; other passes never run.
    void Update();
    // Calls visit(name, controller) for every registered controller, by name.
    template <typename Visit> void ForEachController(Visit visit) const
    {
        for (const auto& [name, held] : m_registry)
        {
            if (held)
            {
                visit(std::string_view(name), *held.Get());
            }
        }
    }

    // Registers the object with every controller of its CONTROLLER list; always false.
    bool RegisterObject(GameObjectPtr object);
    bool RegisterObjectWithController(std::string_view name, GameObjectPtr object);
    // True when at least one controller held the id.
    bool UnregisterObject(uint32_t id);

    // The scan controllers that receive the notifications below; not owned,
    // null (none) by default.
    void SetScanTarget(AIScanTarget* target) { m_scanTarget = target; }
    void AddScanObject(GameObjectPtr object);
    void RemoveScanObject(GameObjectPtr object);
    void AddScanCellObject(GameObjectPtr object);
    void RemoveScanCellObject(GameObjectPtr object);

    // Zeroes the update counts and times of both profile sets.
    void ResetProfile();
    String DumpProfile() const;
    String DumpProfileDetailed() const;

    bool IsInitialized() const { return m_initialized; }

private:
    String DumpProfile(bool detailed) const;

    // Sorted by name, so the controllers of one pass run in the same order in
    // every run and a replay repeats the recorded game.
    std::map<std::string, AIControllerPtr, std::less<>> m_registry;
    bool m_initialized = false;
    AIScanTarget* m_scanTarget = nullptr;
};

inline AISystemImpl& AISYSTEM()
{
    return Singleton<AISystemImpl>::Instance();
}
