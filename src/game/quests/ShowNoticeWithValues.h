#pragma once
// A notice whose text is the text of its key in the section "message" with
// two values put into its first two "<value>" placeholders, handed to the
// notice pop-up's queue. Leaves "message" as the text database's current
// section.

#include "core/Strings.h"

struct NoticeData;
class NoticeLink;

void ShowNoticeWithValues(NoticeLink& popup, NoticeData notice, WString first, WString second);
