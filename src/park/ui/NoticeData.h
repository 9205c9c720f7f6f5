#pragma once
// A notice posted to the notice pop-up: its key in "notice.ini" and in the
// text section "message", its text, two further texts the pop-up fills and
// the parameter that fills the placeholder of its text.

#include "core/Strings.h"

#include <string_view>

struct NoticeData
{
    NoticeData() = default;
    explicit NoticeData(std::string_view noticeKey) : key(noticeKey) {}

    String key;
    WString text;
    WString caption;
    WString icon;
    // The icon folder of the icon name above (below "menu\icon").
    WString iconFolder;
    WString parameter;
};
