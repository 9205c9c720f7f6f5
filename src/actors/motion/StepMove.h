#pragma once
// The blended move of one object's motion step, read once for the parts of the step that use it
// (the walk and the placement after it): a read costs the move variables and a blend. A part that
// may change those variables in between (a blocked walk clears the blend time and tells the
// object's scripts, an action animation begins a move, a landing zeroes the move) forgets it, and
// the next use reads it anew.

#include "actors/actor/ActorVariables.h"
#include "objects/GameObjectPtr.h"

#include <optional>

class StepMove
{
public:
    explicit StepMove(const GameObjectPtr& object) : m_object(object) {}

    const CurrentMove& Current()
    {
        if (!m_move)
        {
            m_move = GetCurrentMove(m_object);
        }
        return *m_move;
    }
    const NiPoint3& Translation() { return Current().t; }
    void Forget() { m_move.reset(); }

private:
    const GameObjectPtr& m_object;
    std::optional<CurrentMove> m_move;
};
