/*
 * Keeps the joined users in a list and writes one line to the given stream per reported event. A
 * join adds an entry without a name, a name change fills it in, and messages look the name up
 * while printing, so an unknown id prints with an empty name.
 */
#include "online/chat/ChatSession.h"

#include <algorithm>

ChatSession::ChatSession(std::ostream& out) : m_out(out) {}

ChatSession::User* ChatSession::FindUser(int32_t sessionId)
{
    const auto found = std::find_if(m_users.begin(), m_users.end(),
                                    [&](const User& user) { return user.sessionId == sessionId; });
    return found == m_users.end() ? nullptr : &*found;
}

const ChatSession::User* ChatSession::FindUser(int32_t sessionId) const
{
    // Reuses the non-const search, which changes nothing itself.
    return const_cast<ChatSession*>(this)->FindUser(sessionId);
}

String ChatSession::GetUserName(int32_t sessionId) const
{
    const User* user = FindUser(sessionId);
    return user ? user->name : String();
}

void ChatSession::OnMessage(int32_t sessionId, const String& text)
{
    m_out << sessionId << GetUserName(sessionId) << ": " << text << "\n";
}

void ChatSession::OnWhisper(int32_t sessionId, const String& text)
{
    m_out << "Whisper from " << sessionId << GetUserName(sessionId) << ": " << text << "\n";
}

void ChatSession::OnNameChanged(int32_t sessionId, const String& newName)
{
    User* user = FindUser(sessionId);
    // An id that has not joined is ignored, so OnJoin must come first; repeating the current name
    // prints nothing.
    if (!user || user->name == newName)
    {
        return;
    }
    m_out << sessionId << " " << user->name << " changed name to " << newName << "\n";
    user->name = newName;
}

void ChatSession::OnJoin(int32_t sessionId)
{
    m_out << "User with sessionId " << sessionId << " joined\n";
    m_users.push_back({sessionId, String()});
    NameHook(m_ownName);
}

void ChatSession::OnLeave(int32_t sessionId)
{
    m_out << sessionId << " " << GetUserName(sessionId) << " left\n";
    // Erases one entry only: after two joins of the same id, one leave keeps the second entry.
    const auto found = std::find_if(m_users.begin(), m_users.end(),
                                    [&](const User& user) { return user.sessionId == sessionId; });
    if (found != m_users.end())
    {
        m_users.erase(found);
    }
}
