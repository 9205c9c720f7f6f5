#pragma once
// Saving the park as a handheld ("DS") location file and reading one back
// into the running view, and DS mode: the park view cleared down to a flat
// terrain and the cameras, as the handheld edition shows a location.

#include "core/Singleton.h"
#include "core/Strings.h"

#include <memory>

class DSScene;

class DSManager
{
public:
    DSManager();
    ~DSManager();
    DSManager(const DSManager&) = delete;
    DSManager& operator=(const DSManager&) = delete;

    // A path without a "." gets ".loc". True only when the file was written;
    // a failed write leaves an old file as it was.
    bool SaveDSLocation(const WString& path);
    // Switches DS mode on and adds the file's objects to the park. A file
    // that cannot be read is refused before anything changes.
    bool LoadDSLocation(const WString& path);
    // Clears the park down to its cameras while DS mode is on, or makes a new
    // flat terrain while it is off, then switches the view when on differs.
    void SetDSMode(bool on);
    bool IsDSMode() const { return m_dsMode; }
    // Positions are written relative to the world object instead of the terrain centre.
    void SetUseWorldOrigin(bool on) { m_useWorldOrigin = on; }
    bool GetUseWorldOrigin() const { return m_useWorldOrigin; }

    // The park the files are written from and read into; null gives back
    // the running game's.
    void SetScene(DSScene* scene);

private:
    DSScene& Scene() const { return *m_scene; }

    std::unique_ptr<DSScene> m_parkScene;
    DSScene* m_scene = nullptr;
    bool m_dsMode = false;
    bool m_useWorldOrigin = false;
};

inline DSManager& DSMANAGER()
{
    return Singleton<DSManager>::Instance();
}
