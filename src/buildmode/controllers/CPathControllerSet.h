#pragma once
// One path build controller for each path-like build tool, and the routing of
// the build tools' pointer events to the controller of the tool in hand.

#include "objects/GameObjectPtr.h"

#include <array>
#include <cstdint>
#include <memory>

class CPathBuildController;

class CPathControllerSet
{
public:
    // Controller indices, by the build object's "buildtool".
    static constexpr int32_t kFenceTool = 0;
    static constexpr int32_t kBridgeTool = 1;
    static constexpr int32_t kCatWalkTool = 2;
    static constexpr int32_t kWayTool = 3;
    static constexpr int32_t kRailTool = 4;
    static constexpr int32_t kBridgeWayTool = 5;
    static constexpr int32_t kControllerCount = 6;
    static constexpr int32_t kIdle = 6;

    CPathControllerSet();
    ~CPathControllerSet();
    CPathControllerSet(const CPathControllerSet&) = delete;
    CPathControllerSet& operator=(const CPathControllerSet&) = delete;

    // Makes the controller of the tool's build object active; other tools change nothing.
    void Select(const GameObjectPtr& buildObject);
    // Cancels a running stroke and leaves the set idle.
    void Cancel();
    bool Start();
    bool Move();
    bool Click();

    int32_t GetActiveIndex() const { return m_activeIndex; }
    // The controller of the index; null for an index out of range.
    CPathBuildController* GetController(int32_t index) const;
    CPathBuildController* GetActiveController() const { return GetController(m_activeIndex); }
    const GameObjectPtr& GetBuildObject() const { return m_buildObject; }

private:
    GameObjectPtr m_buildObject;
    std::array<std::unique_ptr<CPathBuildController>, kControllerCount> m_controllers;
    int32_t m_activeIndex = kIdle;
};
