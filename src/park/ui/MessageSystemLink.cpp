/*
 * Numbers message records and builds their text on demand: both GetText versions hand the record
 * to MessageText, which looks up its key and fills in up to three parameters. The constructors
 * draw ids from one shared counter.
 */
#include "park/ui/MessageSystemLink.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "park/TextPlaceholders.h"

namespace {
constexpr size_t kMessageMaxParameters = 3;

// The id of the next message record; counts for the whole run.
int32_t NextMessageId()
{
    // Unsigned, so counting past the maximum wraps to 0 instead of being undefined; the first
    // record gets 1.
    static uint32_t counter = 0;
    return static_cast<int32_t>(++counter);
}

WString MessageText(const MessageSystemLink::tMessageLocal& message)
{
    LanguageImpl& language = LANGUAGE();
    const WStringList& p = message.parameters;
    switch (p.size())
    {
    case 0:
        return language.GetText(message.key.c_str());
    case 1:
        return ReplaceValuePlaceholders(language.GetText(message.key.c_str()), {p[0]});
    case 2:
        return ReplaceValuePlaceholders(language.GetText(message.key.c_str()), {p[0], p[1]});
    case kMessageMaxParameters:
        return ReplaceValuePlaceholders(language.GetText(message.key.c_str()), {p[0], p[1], p[2]});
    default:
        ERRORLOG()
            .At(u"MessageSystemLink", __LINE__)
            .Debug("Messagesystem has more than 3 Parameters!");
        return WString();
    }
}
} // namespace

MessageSystemLink::tMessageLocal::tMessageLocal() : id(NextMessageId()) {}

MessageSystemLink::tMessageLocal::tMessageLocal(const WString& textKey)
    : key(textKey), id(NextMessageId())
{
}

// The implicit copy of a tMessage runs this too, and so does a move, as there is no move
// constructor: record 5 copied with the counter at 9 gives id 10.
MessageSystemLink::tMessageLocal::tMessageLocal(const tMessageLocal& other)
    : key(other.key), parameters(other.parameters), id(NextMessageId())
{
}

WString MessageSystemLink::tMessageLocal::GetText() const
{
    return MessageText(*this);
}

WString MessageSystemLink::tMessage::GetText() const
{
    return MessageText(*this);
}
