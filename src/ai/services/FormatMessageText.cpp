/*
 * Selects the "message" folder before looking up the key's text, then queues the by-value copy, so
 * the caller's notice keeps its text.
 */
#include "ai/services/FormatMessageText.h"

#include "ai/services/NoticeData.h"
#include "ai/services/NoticeLink.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/SubstituteTextParameters.h"

void FormatMessageText(NoticeLink& target, NoticeData notice)
{
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"message");
    notice.text = SubstituteTextParameters(language, ToWideString(notice.key), notice.parameter);
    target.QueueNotice(notice);
}
