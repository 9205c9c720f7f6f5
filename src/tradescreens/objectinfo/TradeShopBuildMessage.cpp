/*
 * Chooses one message for the current placement: a refusal reason when there is an error code,
 * otherwise help for placing the object. It changes the selected language folder and does not
 * restore it, so callers must select their own folder afterwards.
 */
#include "tradescreens/objectinfo/TradeShopBuildMessage.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/SubstituteTextParameters.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"

namespace tradeshopinfo {

namespace {
// Must match the place of buildcollider in the key table below, the only text that takes a name.
constexpr int32_t kColliderRefusal = 6;
}

// Codes start at 1 and the table at 0, so code 6 reads index 5; 0 and 12 give null.
const char16_t* RefusalKey(int32_t code)
{
    static constexpr const char16_t* kKeys[] = {
        u"buildonground",       u"buildinsidepark",     u"buildonflatground", u"buildlessmoney",
        u"buildnotenoughspace", u"buildcollider",       u"buildrailtoolong",  u"buildrailtoosteep",
        u"buildrailtoosharp",   u"buildraildecoration", u"watertoodeep"};
    return code >= 1 && code <= 11 ? kKeys[code - 1] : nullptr;
}

WString BuildMessage(const GameObject& object, int32_t errorCode, uint32_t colliderId,
                     float railLength)
{
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"localmessage");
    if (errorCode != 0)
    {
        const char16_t* key = RefusalKey(errorCode);
        if (!key)
        {
            return WString();
        }
        if (errorCode != kColliderRefusal)
        {
            return language.GetText(key);
        }
        const GameObjectPtr collider = GAMEOBJECTMANAGER().FindObject(colliderId);
        // No message appears if the blocking object cannot be found; one without a name still gets
        // the message, with an empty name filled in.
        if (!collider)
        {
            return WString();
        }
        const WString* name = collider->FindVariableQuiet<WString>(OBJECTNAME);
        return SubstituteTextParameters(language, key, name ? *name : WString());
    }
    static const HashKey kBuildTool = HashKeyCache::LookupOrAdd("buildtool");
    const String* tool = object.FindVariableQuiet<String>(kBuildTool);
    // An object without the variable gets the general help too.
    if (!tool || *tool != "railtool")
    {
        return language.GetText(u"buildobjectrotatehelp");
    }
    WString text = language.GetText(u"buildrailhelp");
    // The help text had to be read first, because it comes from localmessage while the length
    // texts come from global.
    language.SelectFolder(u"global");
    text += u"\n" + language.GetText(u"railtracklength") + u" " + FloatToWString(railLength);
    if (const float* maximum = object.FindVariableQuiet<float>(MAXTRACKLENGTH))
    {
        text += u" / " + FloatToWString(*maximum);
    }
    return text + u" " + language.GetText(u"lengthunit");
}

} // namespace tradeshopinfo
