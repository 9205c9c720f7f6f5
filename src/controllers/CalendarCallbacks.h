#pragma once
// The game date's handlers that AppAI installs: each calls one of AppAI's
// calendar steps; the year's handler does nothing.

#include "core/Callback.h"

class AppAI;

class CalendarCallbacks final : public Callback
{
public:
    using Step = void (AppAI::*)();

    // A null step does nothing.
    CalendarCallbacks(AppAI& app, Step step) : m_app(app), m_step(step) {}

    void Invoke() override;
    bool IsEqual(const Callback& other) const override;

    // Fills the year, month and day slots of the game date; what they held is freed.
    static void Install(AppAI& app);

private:
    AppAI& m_app;
    Step m_step;
};
