#pragma once
// An objective about game objects whose check runs every "updateticks" timer events and posts
// the objective itself when it holds. With "once" a post fulfils it for good; without, the
// quest also checks it live, so it can fall back to unfulfilled.

#include "quest/objectives/AppObjectObjective.h"
#include "quest/objectives/ObjectiveWatch.h"

#include <cstdint>

class PolledObjectObjective : public AppObjectObjective
{
public:
    bool IsFulfilled() override;
    void OnLoaded(XMLDocument* xml) override;
    bool Evaluate(const Objective& event) override
    {
        return ObjectiveWatch::AcceptOwnPost(*this, event);
    }
    // The check itself.
    virtual bool Compare() = 0;

protected:
    // The watch's callback is named after className.
    PolledObjectObjective(int32_t typeCode, const char* className, bool once)
        : AppObjectObjective(typeCode, true), m_bOnce(once), m_className(className)
    {
    }

    bool m_bOnce;
    uint16_t m_ulNumUpdateTicks = 1;

private:
    const char* m_className;
    ObjectiveWatch m_watch;
};
