#pragma once
// A counted handle of an AI controller: holding one keeps the controller
// alive; the holder that drops the last reference deletes it.

#include <utility>

class AIController;

class AIControllerPtr
{
public:
    AIControllerPtr() = default;
    AIControllerPtr(AIController* controller); // NOLINT: converts like a raw pointer
    AIControllerPtr(const AIControllerPtr& other) : AIControllerPtr(other.m_controller) {}
    AIControllerPtr(AIControllerPtr&& other) noexcept
        : m_controller(std::exchange(other.m_controller, nullptr))
    {
    }
    ~AIControllerPtr() { Release(); }

    AIControllerPtr& operator=(AIControllerPtr other) noexcept
    {
        std::swap(m_controller, other.m_controller);
        return *this;
    }

    void Release();

    AIController* Get() const { return m_controller; }
    AIController* operator->() const { return m_controller; }
    AIController& operator*() const { return *m_controller; }
    explicit operator bool() const { return m_controller != nullptr; }

private:
    AIController* m_controller = nullptr;
};
