#pragma once
// The message system as the park reaches it. The news: one park-wide list of
// player messages with the newest first, which the news panels read and the
// quest system and the actors post to; the game terrain empties it when a
// level is created or loaded. The local messages: short notes queued per
// object, which the controllers post afresh and the object information shows.
// Both records keep a text key and up to three parameters; the text is built
// when it is shown.

#include "core/Strings.h"

#include <cstddef>
#include <cstdint>
#include <deque>

class MessageSystemLink
{
public:
    // The quest category of every message the quest system did not post.
    static constexpr int32_t kDefaultQuestCategory = 13;

    class tMessageLocal
    {
    public:
        tMessageLocal();
        explicit tMessageLocal(const WString& textKey);
        // A copy is a new record with a new id; assignment copies the id.
        tMessageLocal(const tMessageLocal& other);
        tMessageLocal& operator=(const tMessageLocal& other) = default;
        virtual ~tMessageLocal() = default;

        // The key's text in the text group the caller selected, with the
        // parameters in place of its placeholders; empty past three parameters.
        virtual WString GetText() const;

        WString key;
        WStringList parameters;
        int32_t id = 0;
    };

    class tMessage : public tMessageLocal
    {
    public:
        tMessage() = default;
        explicit tMessage(const WString& textKey) : tMessageLocal(textKey) {}
        WString GetText() const override;

        uint32_t objectId = 0;
        bool cameraJump = false;
        bool questMessage = false;
        int32_t questCategory = kDefaultQuestCategory;
    };

    using LocalMessages = std::deque<tMessageLocal>;

    virtual ~MessageSystemLink() = default;

    virtual void ResetMessages() = 0;
    virtual void ResetNotices() = 0;
    // Queues a player message with the text key about the object, whose name
    // is the message's one parameter, and plays its sound.
    virtual void PostMessageForObject(const WString& key, uint32_t objectId,
                                      const WString& objectName) = 0;
    // Adds a player message of that text (or text key).
    virtual void AddMessage(const WString& text) = 0;
    // Queues a player message about the object with two parameters, in
    // order, at the front of the news, and plays its sound when sound is on.
    virtual void PostMessageWithTwoParameters(const WString& key, uint32_t objectId,
                                              const WString& first, const WString& second) = 0;
    // A news message about the quest, shown in the quest list's category.
    virtual void AddQuestMessage(const WString& key, uint32_t questId, int32_t questCategory) = 0;
    virtual size_t GetMessageCount() const = 0;
    // Position 0 is the newest message.
    virtual const tMessage& GetMessage(size_t position) const = 0;
    // Null when no message in the news has the id.
    virtual const tMessage* FindMessage(int32_t id) const = 0;
    // Nothing for a position at or past the end.
    virtual void RemoveMessage(size_t position) = 0;

    // Appends a local message with the text key to the object's queue, unless
    // it equals the newest one already queued there, so a note posted on every
    // update does not pile up.
    virtual void PostMessage(const WString& key, uint32_t objectId) = 0;
    // The same with one text parameter.
    virtual void PostMessageWithParameter(const WString& key, uint32_t objectId,
                                          const WString& parameter) = 0;
    // Drops every local message queued for the object.
    virtual void RemoveLocalMessages(uint32_t objectId) = 0;
    // The object's queue in posting order.
    virtual LocalMessages& GetLocalMessages(uint32_t objectId) = 0;
};
