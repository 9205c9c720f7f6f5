/*
 * Turns the three file settings into open calls on the event system, each after its name has been
 * joined to the log folder. The results are not passed on, so a file that cannot be opened does
 * not keep the next from being tried.
 */
#include "app/events/EventFiles.h"

#include "app/events/EventSystem.h"
#include "app/options/ApplicationSettings.h"
#include "core/ErrorImpl.h"
#include "platform/win32/FileSystem.h"

#include <string>

namespace {
bool OpenIn(std::u16string_view folder, const WString& name,
            bool (EventSystem::*open)(std::u16string_view), EventSystem& events)
{
    std::u16string path;
    if (!platform::JoinUnderRoot(folder, name, path))
    {
        ERRORLOG().At(u"Source\\EventFiles", __LINE__).Error(u"Event file name # refused", name);
        return false;
    }
    return (events.*open)(path);
}
} // namespace

bool NamesEventFile(std::u16string_view name)
{
    return !name.empty() && name != u"none";
}

void OpenEventFiles(EventSystem& events, const ApplicationSettings& settings,
                    std::u16string_view logFolder)
{
    if (NamesEventFile(settings.eventLog))
    {
        OpenIn(logFolder, settings.eventLog, &EventSystem::OpenEventLog, events);
    }
    const bool replay = NamesEventFile(settings.replay);
    // Opening a recording empties its file, which would destroy a replay of the same name before
    // it is read; then only the replay is opened.
    if (NamesEventFile(settings.record) && !(replay && settings.record == settings.replay))
    {
        OpenIn(logFolder, settings.record, &EventSystem::OpenRecording, events);
    }
    if (replay)
    {
        OpenIn(logFolder, settings.replay, &EventSystem::OpenReplay, events);
    }
}
