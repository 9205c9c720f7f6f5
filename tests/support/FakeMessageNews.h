#pragma once
// The records of a fake message system: the news, newest first, and the local
// messages per object, held as given; the fakes that log the posts build on it.

#include "park/ui/MessageSystemLink.h"

#include <algorithm>
#include <map>

class FakeMessageNews : public MessageSystemLink
{
public:
    std::deque<tMessage> news;
    std::map<uint32_t, LocalMessages> localRecords;

    void AddQuestMessage(const WString& key, uint32_t questId, int32_t questCategory) override
    {
        tMessage message(key);
        message.objectId = questId;
        message.questMessage = true;
        message.questCategory = questCategory;
        news.push_front(message);
    }
    size_t GetMessageCount() const override { return news.size(); }
    const tMessage& GetMessage(size_t position) const override { return news[position]; }
    const tMessage* FindMessage(int32_t id) const override
    {
        const auto found = std::find_if(news.begin(), news.end(),
                                        [id](const tMessage& message) { return message.id == id; });
        return found == news.end() ? nullptr : &*found;
    }
    void RemoveMessage(size_t position) override
    {
        if (position < news.size())
        {
            news.erase(news.begin() + static_cast<std::ptrdiff_t>(position));
        }
    }
    LocalMessages& GetLocalMessages(uint32_t objectId) override { return localRecords[objectId]; }
};
