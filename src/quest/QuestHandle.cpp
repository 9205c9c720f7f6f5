/*
 * Takes one reference per non-empty handle and gives it back once.
 */
#include "quest/QuestHandle.h"

#include "quest/Quest.h"

QuestHandle::QuestHandle(Quest* quest) : m_quest(quest)
{
    if (m_quest)
    {
        m_quest->AddReference();
    }
}

QuestHandle::QuestHandle(const QuestHandle& other) : QuestHandle(other.m_quest) {}

void QuestHandle::Release()
{
    // Emptied first, so a second Release finds null and does nothing.
    if (Quest* quest = std::exchange(m_quest, nullptr))
    {
        quest->ReleaseReference();
    }
}
