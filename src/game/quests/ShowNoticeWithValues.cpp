/*
 * Builds a notice's text from its key and two values, then queues it.
 */
#include "game/quests/ShowNoticeWithValues.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/SubstituteTextParameters.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"

void ShowNoticeWithValues(NoticeLink& popup, NoticeData notice, WString first, WString second)
{
    LanguageImpl& language = LANGUAGE();
    // The folder must be selected before the key is looked up; notice is a copy, so the caller's
    // stays unchanged.
    language.SelectFolder(u"message");
    notice.text = SubstituteTwoTextParameters(language, ToWideString(notice.key), first, second);
    popup.QueueNotice(notice);
}
