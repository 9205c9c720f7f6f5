#pragma once
// A counted handle to a quest: each copy holds one reference, and the quest
// is destroyed when the last one is released.

#include <cstddef>
#include <utility>

class Quest;

class QuestHandle
{
public:
    QuestHandle() = default;
    // Takes a reference on a quest made with new.
    explicit QuestHandle(Quest* quest);
    QuestHandle(const QuestHandle& other);
    QuestHandle(QuestHandle&& other) noexcept : m_quest(std::exchange(other.m_quest, nullptr)) {}
    QuestHandle& operator=(QuestHandle other) noexcept
    {
        std::swap(m_quest, other.m_quest);
        return *this;
    }
    ~QuestHandle() { Release(); }

    void Release();
    Quest* Get() const { return m_quest; }
    Quest* operator->() const { return m_quest; }
    Quest& operator*() const { return *m_quest; }
    explicit operator bool() const { return m_quest != nullptr; }

private:
    Quest* m_quest = nullptr;
};
