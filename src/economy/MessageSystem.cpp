/*
 * Keeps the news and the local notes and moves the news to and from the save document. The
 * AddMessage overloads and AddQuestMessage build a record and hand it to PushNews, which puts it
 * at the front and may play its voice file. The PostMessage overloads go through QueueLocal, which
 * appends silently to one object's queue. Position in the news list is also the saved order, so
 * Load rebuilds it from front to back.
 */
#include "economy/MessageSystem.h"

#include "ai/AITime.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "economy/MissingLink.h"
#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"

namespace {
constexpr float kMessageSoundVolume = 0.4f;
} // namespace

void MessageSystem::PushNews(tMessage message)
{
    // The key is copied first because the message is moved into the list before the sound needs
    // it.
    const WString key = message.key;
    m_news.push_front(std::move(message));
    if (soundOn)
    {
        PlayMessageSound(key, u"message");
    }
}

void MessageSystem::AddMessage(const WString& key)
{
    PushNews(tMessage(key));
}

void MessageSystem::AddMessage(const WString& key, uint32_t objectId, const WString& parameter)
{
    tMessage message(key);
    message.objectId = objectId;
    message.parameters = {parameter};
    PushNews(std::move(message));
}

void MessageSystem::AddMessage(const WString& key, uint32_t objectId, const WString& first,
                               const WString& second)
{
    tMessage message(key);
    message.objectId = objectId;
    message.parameters = {first, second};
    PushNews(std::move(message));
}

void MessageSystem::AddQuestMessage(const WString& key, uint32_t questId, int32_t questCategory)
{
    tMessage message(key);
    message.objectId = questId;
    message.questMessage = true;
    message.questCategory = questCategory;
    PushNews(std::move(message));
}

void MessageSystem::PostMessage(const WString& key, uint32_t objectId)
{
    QueueLocal(tMessageLocal(key), objectId);
}

void MessageSystem::PostMessage(const WString& key, uint32_t objectId, const WString& parameter)
{
    tMessageLocal message(key);
    message.parameters.push_back(parameter);
    QueueLocal(std::move(message), objectId);
}

void MessageSystem::QueueLocal(tMessageLocal message, uint32_t objectId)
{
    if (objectId == 0)
    {
        return;
    }
    // Controllers post on every evaluation: a repeat of the newest note would
    // only grow the queue.
    LocalMessages& queue = m_local[objectId];
    // Only the newest note is compared, by key and parameters. After A and B a second A is queued
    // again, while a second B is dropped.
    if (!queue.empty() && queue.back().key == message.key &&
        queue.back().parameters == message.parameters)
    {
        return;
    }
    queue.push_back(std::move(message));
}

MessageSystem::LocalMessages& MessageSystem::GetLocalMessages(uint32_t objectId)
{
    // Asking for an unknown object creates an empty queue for it. The reference stays good until
    // that object's queue is removed or all are cleared.
    return m_local[objectId];
}

const MessageSystem::tMessage* MessageSystem::FindMessage(int32_t id) const
{
    for (const tMessage& message : m_news)
    {
        if (message.id == id)
        {
            // The pointer leads into the deque. It survives news added at the front, but
            // RemoveMessage or a clear can invalidate it.
            return &message;
        }
    }
    return nullptr;
}

void MessageSystem::RemoveMessage(size_t position)
{
    // Position 0 is the newest message, and a position past the end is ignored.
    if (position < m_news.size())
    {
        m_news.erase(m_news.begin() + static_cast<std::ptrdiff_t>(position));
    }
}

void MessageSystem::PlayMessageSound(const WString& key, std::u16string_view group) const
{
    if (AITIME().ticksPerTimerEvent > 1)
    {
        return;
    }
    LanguageImpl& language = LANGUAGE();
    // The text lookup depends on the selected folder, so this must come before GetTextEntry.
    language.SelectFolder(group);
    const WString& audio = language.GetTextEntry(key.c_str()).audio;
    if (audio.empty())
    {
        return;
    }
    AudioSystemLink* sound = PARKSERVICES().audio;
    if (!sound)
    {
        ReportMissingLink("AUDIOSYSTEM");
        return;
    }
    // The last backslash separates folder and file: "voice\news\open" gives "voice\news" and
    // "open". Without a backslash the folder stays empty.
    const size_t slash = audio.rfind(u'\\');
    const WString folder = slash == WString::npos ? WString() : audio.substr(0, slash);
    const WString file = slash == WString::npos ? audio : audio.substr(slash + 1);
    sound->PlaySoundFile(file, folder, AudioSystemLink::kMessageSound, kMessageSoundVolume);
}

// Messages are stored under their position as tag name, and parameters under theirs. A failure
// returns at once and leaves the opened tags unclosed.
bool MessageSystem::Save(XMLDocument& document)
{
    if (!document.OpenTag("messagesystem") ||
        !document.Parameter("size", static_cast<uint32_t>(m_news.size())))
    {
        return false;
    }
    for (size_t i = 0; i < m_news.size(); ++i)
    {
        const tMessage& message = m_news[i];
        if (!document.OpenTag(ToString(i)) || !document.Parameter("label", message.key) ||
            !document.Parameter("objectid", message.objectId) ||
            !document.Parameter("camerajump", message.cameraJump) ||
            !document.Parameter("size", static_cast<uint32_t>(message.parameters.size())))
        {
            return false;
        }
        for (size_t p = 0; p < message.parameters.size(); ++p)
        {
            if (!document.Parameter(ToString(p), message.parameters[p]))
            {
                return false;
            }
        }
        document.CloseTag();
    }
    return document.CloseTag();
}

// Both stores are emptied before anything is read, so a failed load does not bring the old
// messages back; the news may then hold those read so far.
bool MessageSystem::Load(XMLDocument& document, int32_t /*version*/)
{
    ClearMessages();
    ClearLocalMessages();
    if (!document.OpenTag("messagesystem", true))
    {
        return false;
    }
    uint32_t size = 0;
    if (!document.GetParameter(true, "size", size))
    {
        document.CloseTag();
        return false;
    }
    // Records are made only for the messages the file holds, whatever its "size" says.
    bool complete = true;
    for (uint32_t i = 0; i < size && complete; ++i)
    {
        if (!document.OpenTag(ToString(i), true))
        {
            complete = false;
            break;
        }
        // Appending directly instead of using PushNews keeps the saved order and plays no sounds.
        tMessage& message = m_news.emplace_back();
        uint32_t count = 0;
        // The result is ignored, so a message without an object id still loads and keeps its
        // default. The values below are required.
        document.GetParameter(true, "objectid", message.objectId);
        complete = document.GetParameter(true, "label", message.key) &&
                   document.GetParameter(true, "camerajump", message.cameraJump) &&
                   document.GetParameter(true, "size", count);
        for (uint32_t p = 0; p < count && complete; ++p)
        {
            WString parameter;
            complete = document.GetParameter(true, ToString(p), parameter);
            if (complete)
            {
                message.parameters.push_back(parameter);
            }
        }
        // The tag is closed even after a failed read, so the document does not stay inside this
        // message.
        document.CloseTag();
    }
    document.CloseTag();
    return complete;
}
