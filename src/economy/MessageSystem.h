#pragma once
// The messages the park addresses to the player: the news, one park-wide list
// with the newest first, saved with the game; and the local messages, short
// notes held per object in posting order, which the controllers post afresh
// as they evaluate their objects. Both keep a text key and up to three
// parameters; the text is built when it is shown. The records are those of the
// park link, through which the rest of the game reaches the messages.

#include "core/Strings.h"
#include "park/online/LocationSection.h"
#include "park/ui/MessageSystemLink.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

class MessageSystem : public LocationSection, public MessageSystemLink
{
public:
    void AddMessage(const WString& key) override;
    void AddMessage(const WString& key, uint32_t objectId, const WString& parameter);
    void AddMessage(const WString& key, uint32_t objectId, const WString& first,
                    const WString& second);
    void AddQuestMessage(const WString& key, uint32_t questId, int32_t questCategory) override;

    // Appends a local message to the object's queue, unless it equals the
    // newest one already queued there; nothing for object 0.
    void PostMessage(const WString& key, uint32_t objectId) override;
    void PostMessage(const WString& key, uint32_t objectId, const WString& parameter);
    LocalMessages& GetLocalMessages(uint32_t objectId) override;
    void RemoveLocalMessages(uint32_t objectId) override { m_local.erase(objectId); }
    void ClearLocalMessages() { m_local.clear(); }

    size_t GetMessageCount() const override { return m_news.size(); }
    const tMessage& GetMessage(size_t position) const override { return m_news[position]; }
    const tMessage* FindMessage(int32_t id) const override;
    void RemoveMessage(size_t position) override;
    void ClearMessages() { m_news.clear(); }

    // Plays the voice file of the key's text in the group, unless the game runs fast.
    void PlayMessageSound(const WString& key, std::u16string_view group) const;

    // The link's names: the news, the local messages, and a news message
    // about an object with its name as the one parameter.
    void ResetMessages() override { ClearMessages(); }
    void ResetNotices() override { ClearLocalMessages(); }
    void PostMessageForObject(const WString& key, uint32_t objectId,
                              const WString& objectName) override
    {
        AddMessage(key, objectId, objectName);
    }
    void PostMessageWithTwoParameters(const WString& key, uint32_t objectId, const WString& first,
                                      const WString& second) override
    {
        AddMessage(key, objectId, first, second);
    }
    void PostMessageWithParameter(const WString& key, uint32_t objectId,
                                  const WString& parameter) override
    {
        PostMessage(key, objectId, parameter);
    }

    bool Save(XMLDocument& document) override;
    // False when the subtree, its size or a required tag of a message is missing.
    bool Load(XMLDocument& document, int32_t version) override;

    bool soundOn = true;

private:
    void PushNews(tMessage message);
    void QueueLocal(tMessageLocal message, uint32_t objectId);

    std::deque<tMessage> m_news;
    std::map<uint32_t, LocalMessages> m_local;
};
