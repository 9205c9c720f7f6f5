#pragma once
// A notice whose text is the text of its key in the section "message" with the
// notice's parameter filled in, handed to the notice pop-up's queue. Leaves
// "message" as the text database's current section.

struct NoticeData;
class NoticeLink;

void FormatMessageText(NoticeLink& target, NoticeData notice);
