/*
 * Turns each library report into one log entry: the attribute list is flattened into a single
 * text, widened together with the type and description, and the type alone decides which kind of
 * entry is written.
 */
#include "ai/collision/cErrorHandler.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"

#include <string_view>

namespace {

constexpr char16_t kErrorHandlerLogSource[] = u"ai\\source\\CollisionSystem";

// The name/value pairs as one text, "name=<name>;value=<value>" per pair.
String ErrorHandlerJoinAttributes(const char* const* attributes)
{
    // Names and values alternate until a null name: {"a", "1", null} gives "name=a;value=1", and a
    // null list gives an empty text.
    String joined;
    for (; attributes && attributes[0]; attributes += 2)
    {
        joined += "name=";
        joined += attributes[0];
        joined += ";value=";
        // A list cut short after a name reads as an empty value rather than past its end.
        if (!attributes[1])
        {
            break;
        }
        joined += attributes[1];
    }
    return joined;
}

} // namespace

iErrorHandler::eAction cErrorHandler::handle(const char* type, const char* description,
                                             const char* const* attributes)
{
    // A null type becomes empty text, which differs from "Assertion" and so is logged as an error.
    const std::string_view typeText = type ? type : "";
    const WString wideType = NarrowToWide(typeText);
    const WString wideDescription = NarrowToWide(description ? description : "");
    const WString wideAttributes = NarrowToWide(ErrorHandlerJoinAttributes(attributes));
    ErrorImpl& log = ERRORLOG().At(kErrorHandlerLogSource, __LINE__);
    if (typeText == "Assertion")
    {
        log.Console(u"pathengine assertion:#;#;#", wideType, wideDescription, wideAttributes);
    }
    else
    {
        log.Error(u"pathengine error:#;#;#", wideType, wideDescription, wideAttributes);
    }
    return CONTINUE;
}

cErrorHandler& GetErrorHandler()
{
    static cErrorHandler handler;
    return handler;
}
