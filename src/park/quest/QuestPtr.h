#pragma once
// A counted handle of a quest: holding it holds one reference of the quest,
// which the quest system destroys when its count falls below 1.

#include "park/quest/QuestLink.h"

#include <utility>
#include <vector>

class QuestPtr
{
public:
    QuestPtr() = default;
    explicit QuestPtr(QuestLink* quest) : m_quest(quest) { AddReference(); }
    QuestPtr(const QuestPtr& other) : QuestPtr(other.m_quest) {}
    QuestPtr(QuestPtr&& other) noexcept : m_quest(std::exchange(other.m_quest, nullptr)) {}
    ~QuestPtr() { Release(); }

    QuestPtr& operator=(QuestPtr other) noexcept
    {
        std::swap(m_quest, other.m_quest);
        return *this;
    }

    QuestLink* Get() const { return m_quest; }
    QuestLink* operator->() const { return m_quest; }
    explicit operator bool() const { return m_quest != nullptr; }

private:
    void AddReference()
    {
        if (m_quest)
        {
            m_quest->AddReference();
        }
    }
    void Release()
    {
        if (QuestLink* quest = std::exchange(m_quest, nullptr))
        {
            quest->ReleaseReference();
        }
    }

    QuestLink* m_quest = nullptr;
};

using QuestList = std::vector<QuestPtr>;
