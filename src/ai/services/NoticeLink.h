#pragma once
// The notice pop-up of the front end, as the park posts to it.

struct NoticeData;

class NoticeLink
{
public:
    virtual ~NoticeLink() = default;

    // Takes the texts of the notice's key from the text section "message" and queues it.
    virtual void ShowNotice(const NoticeData& notice) = 0;
    // Queues a notice whose text is already filled.
    virtual void AddNotice(const NoticeData& notice) = 0;
};
