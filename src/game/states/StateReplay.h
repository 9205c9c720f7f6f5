#pragma once
// "replay": a recorded game plays back. Entering opens the recording named by
// the replay name and folder through the record system and starts it; Space
// cycles the replay cameras, Escape ends the replay, and so does the end of
// the recording. Leaving resets the record system.

#include "app/ApplicationState.h"
#include "core/Singleton.h"
#include "core/Strings.h"

struct EventData;

class StateReplay : public ApplicationState
{
public:
    static constexpr char kSwitchCameraName[] = "StateReplay::SwitchCamera";
    static constexpr char kExitReplayName[] = "StateReplay::ExitReplay";
    static constexpr int32_t kSwitchCameraKey = 32;
    static constexpr int32_t kExitKey = 27;

    // Reads the camera list of the record "replay" of the data folder ".".
    StateReplay();
    void Enter(const String& previous) override;
    void Leave(const String& next, bool flag) override;
    int GetEnterSteps() const override { return 1; }

    bool SwitchCamera(const EventData& event);
    bool ExitReplay(const EventData& event);

    void SetReplay(const WString& name, const WString& folder)
    {
        m_replayName = name;
        m_replayFolder = folder;
    }
    const WStringList& GetCameraList() const { return m_cameraList; }
    void SetCameraList(WStringList cameras) { m_cameraList = std::move(cameras); }
    uint32_t GetCameraIndex() const { return m_cameraIndex; }

private:
    String m_returnState = "mainmenu";
    WString m_replayName;
    WString m_replayFolder;
    WStringList m_cameraList;
    uint32_t m_cameraIndex = 0;
};

inline StateReplay& STATEREPLAY()
{
    return Singleton<StateReplay>::Instance();
}
