#pragma once
// The users of a chat session and its events: a message, a whisper, a name change, a user
// joining and leaving. This base reports every event as a line on the standard output; the
// chat window shows them in its history instead. A user is known by its session id (the same
// id may join more than once; lookups take the first) and a name that stays empty until a
// name change names it.

#include "core/Strings.h"

#include <cstdint>
#include <list>
#include <ostream>

class ChatSession
{
public:
    static constexpr int32_t kOwnSessionId = -1;

    explicit ChatSession(std::ostream& out);
    virtual ~ChatSession() = default;

    // The name of the first user with the id; empty when there is none. The own user is not
    // searched.
    String GetUserName(int32_t sessionId) const;

    virtual void OnMessage(int32_t sessionId, const String& text);
    virtual void OnWhisper(int32_t sessionId, const String& text);
    virtual void OnNameChanged(int32_t sessionId, const String& newName);
    virtual void OnJoin(int32_t sessionId);
    virtual void OnLeave(int32_t sessionId);
    // Called with the own name by OnJoin; a session that announces its name overrides it.
    virtual void NameHook(const String&) {}

    int32_t GetOwnSessionId() const { return m_ownSessionId; }
    const String& GetOwnName() const { return m_ownName; }
    void SetOwnName(const String& name) { m_ownName = name; }
    size_t GetUserCount() const { return m_users.size(); }

private:
    struct User
    {
        int32_t sessionId = 0;
        String name;
    };

    User* FindUser(int32_t sessionId);
    const User* FindUser(int32_t sessionId) const;

    std::ostream& m_out;
    int32_t m_ownSessionId = kOwnSessionId;
    String m_ownName = "TestClient";
    std::list<User> m_users;
};
