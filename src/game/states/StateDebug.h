#pragma once
// "debug": the developer's park view: loads the fixed location "perftest.loc"
// with the AI stopped and shows the water mirror's texture in the developer
// texture view.

#include "app/ApplicationState.h"
#include "core/Singleton.h"
#include "core/Strings.h"

class StateDebug : public ApplicationState
{
public:
    static constexpr char16_t kSource[] = u"Source\\StateDebug";

    StateDebug() : ApplicationState("debug") {}
    void Enter(const String& previous) override;
    void Leave(const String& next, bool flag) override;
    // The name, with ".loc" appended unless its extension holds "loc".
    void SetLocation(const WString& name) override;
    const WString& GetLocationName() const { return m_locationName; }

    // Shared with the performance test: the location name a state keeps, and
    // the profile saving of their leave.
    static WString LocationWithExtension(const WString& name);
    static void SaveProfile(std::u16string_view source);
    // Loads the file from the first level folder; false when it does not load.
    static bool LoadFromFirstLevelFolder(const WString& file);

private:
    WString m_locationName;
};

inline StateDebug& STATEDEBUG()
{
    return Singleton<StateDebug>::Instance();
}
