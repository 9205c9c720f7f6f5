#pragma once
// One step of the scene's draw. The graphic system runs its steps in order
// from a ScenePassList; each step says in which render modes it takes part.

#include "graphics/system/passes/SceneDrawContext.h"

class ScenePass
{
public:
    enum class Modes
    {
        // Every render mode.
        All,
        // The shadow and depth passes only.
        Special,
        // The main view and the water mirror only.
        Ordinary,
    };

    explicit ScenePass(Modes modes) : m_eModes(modes) {}
    virtual ~ScenePass() = default;
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    bool RunsIn(const SceneDrawContext& context) const
    {
        return m_eModes == Modes::All || (m_eModes == Modes::Special) == context.IsSpecial();
    }
    virtual void Draw(SceneDrawContext& context) = 0;

private:
    Modes m_eModes;
};
