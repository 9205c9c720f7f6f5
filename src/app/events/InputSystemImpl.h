#pragma once
// The application's input switch: off while the program starts and stops, on
// in between. The raw mouse itself is read by DirectInputSystemImpl.

#include "core/Singleton.h"

class InputSystemImpl
{
public:
    virtual ~InputSystemImpl() = default;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool on) { m_enabled = on; }

private:
    bool m_enabled = false;
};

inline InputSystemImpl& INPUTSYSTEM()
{
    return Singleton<InputSystemImpl>::Instance();
}
