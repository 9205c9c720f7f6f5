#pragma once
// The notice pop-up of the front end, as the park, the game and the screens post to it.

#include <string_view>

struct NoticeData;

class NoticeLink
{
public:
    virtual ~NoticeLink() = default;

    // Takes the texts of the notice's key from the text section "message" and queues it.
    virtual void ShowNotice(const NoticeData& notice) = 0;
    // Queues a notice whose text is already filled; a notice of the key on screen restarts
    // its display time instead, one whose text is already queued is dropped.
    virtual void QueueNotice(const NoticeData& notice) = 0;
    // Whether the pop-up shows the notice of the key; with an empty key,
    // whether it shows any notice.
    virtual bool IsShowing(std::string_view key) const = 0;
    // Closes the pop-up when it shows the notice of the key.
    virtual void CloseNotice(std::string_view key) = 0;
    // Drops the queued notices and closes the pop-up.
    virtual void ClearNotices() = 0;
};
