/*
 * Selects the text section before the lookup, then fills and queues its own copy of the notice, so
 * the caller's notice stays unchanged.
 */
#include "park/FormatMessageText.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/SubstituteTextParameters.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"

void FormatMessageText(NoticeLink& target, NoticeData notice)
{
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"message");
    notice.text = SubstituteTextParameters(language, ToWideString(notice.key), notice.parameter);
    target.QueueNotice(notice);
}
