/*
 * Logs a refusal at debug level and returns false, so a loader can return the call itself.
 */
#include "audio/SoundRefusal.h"

#include "core/ErrorImpl.h"

bool RefuseSoundFile(const WString& path, const char16_t* reason)
{
    ERRORLOG().At("Source\\Audio", __LINE__).Debug(u"sound file \"#\" refused: #", path, reason);
    return false;
}
