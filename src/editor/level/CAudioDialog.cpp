/*
 * Edits the location's music and environment sounds as two string lists, each mirrored by a list
 * box. OnInitDialog fills them from the audio system; picking an offered piece appends it, and a
 * double click on a location entry removes it. These edits stay in the dialog until the save
 * button, which hands the lists to the audio system, reloads the level file, hands them over again
 * and saves. The level file is reached through a LocationFileLink, either the one given to
 * SetLocationFiles or the running game's own.
 */
#include "editor/level/CAudioDialog.h"

#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "economy/MissingLink.h"
#include "editor/DialogFields.h"
#include "editor/LocationFileLink.h"
#include "game/level/LoadSaveImpl.h"
#include "game/states/LocationState.h"
#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"

namespace {
// The running game's location state and its level file, through the load
// and save service.
class RunningLocationFiles final : public LocationFileLink
{
public:
    bool GetRunningLocation(WString& folder, WString& name) const override
    {
        const Application* application = GetApplication();
        // The empty check also guards the front() below, whose first path is the level folder.
        if (!application || application->m_levelPathList.empty())
        {
            return false;
        }
        // The cast gives null when the current state is no location or there is none. Both outputs
        // are written after the last check, so a false result leaves them unchanged.
        const auto* location = dynamic_cast<const LocationState*>(
            application->GetState(application->GetCurrentState()));
        if (!location || location->GetLocationName().empty())
        {
            return false;
        }
        folder = application->m_levelPathList.front();
        name = location->GetLocationName() + u".loc";
        return true;
    }
    bool LoadLocation(const WString& folder, const WString& name) override
    {
        return LOADSAVE().LoadLocation(folder, name);
    }
    bool SaveLocation(const WString& folder, const WString& name) override
    {
        return LOADSAVE().SaveLocation(folder, name, false);
    }
};

void FillAudioList(HWND dialog, int listId, const WStringList& entries)
{
    for (const WString& entry : entries)
    {
        SendDlgItemMessageW(dialog, listId, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(entry.c_str()));
    }
}
} // namespace

int CAudioDialog::OnInitDialog(WPARAM, LPARAM)
{
    // Fetched once for the dialog's life: when it is null here, HandOverLists later does nothing.
    m_audio = PARKSERVICES().audio;
    m_locationMusic.clear();
    m_locationSounds.clear();
    if (!m_audio)
    {
        // Without audio the lists stay empty and nothing is handed over.
        ReportMissingLink("AUDIOSYSTEM");
        return 1;
    }
    m_audio->GetMusicList(m_locationMusic);
    m_audio->GetEnvironmentSounds(m_locationSounds);
    WStringList offered;
    m_audio->GetOfferedMusic(offered);
    FillAudioList(GetWindow(), kOfferedMusic, offered);
    offered.clear();
    m_audio->GetOfferedEnvironmentSounds(offered);
    FillAudioList(GetWindow(), kOfferedSounds, offered);
    ShowLocationList(kLocationMusic, kOfferedMusic, m_locationMusic);
    ShowLocationList(kLocationSounds, kOfferedSounds, m_locationSounds);
    return 1;
}

void CAudioDialog::ShowLocationList(int listId, int offerId, WStringList& entries)
{
    SendDlgItemMessageW(GetWindow(), listId, LB_RESETCONTENT, 0, 0);
    // The picked text goes into the list itself before the box is refilled, so list and box agree.
    // Duplicates are not filtered out: a piece picked again later stands in the list twice.
    const WString picked = DialogFields::GetSelectedText(GetWindow(), offerId);
    if (!picked.empty())
    {
        entries.push_back(picked);
    }
    FillAudioList(GetWindow(), listId, entries);
}

void CAudioDialog::RemoveSelected(int listId, WStringList& entries)
{
    // LB_GETCURSEL answers -1 when nothing is selected. The size check keeps erase within the list
    // should the box hold more rows.
    const LRESULT selection = SendDlgItemMessageW(GetWindow(), listId, LB_GETCURSEL, 0, 0);
    if (selection < 0 || static_cast<size_t>(selection) >= entries.size())
    {
        return;
    }
    // One index serves the box and the list, so both must hold the entries in the same order and
    // lose the same one here.
    SendDlgItemMessageW(GetWindow(), listId, LB_DELETESTRING, static_cast<WPARAM>(selection), 0);
    entries.erase(entries.begin() + selection);
}

void CAudioDialog::HandOverLists()
{
    if (!m_audio)
    {
        return;
    }
    m_audio->SetMusicList(m_locationMusic);
    m_audio->SetEnvironmentSounds(m_locationSounds);
}

void CAudioDialog::SaveLocationFile()
{
    static RunningLocationFiles running;
    // A given link is not owned and must stay alive as long as the dialog may save. The static
    // fallback holds no data, so sharing it between dialogs does no harm.
    LocationFileLink& files = s_locationFiles ? *s_locationFiles : running;
    WString folder;
    WString name;
    if (!files.GetRunningLocation(folder, name))
    {
        // Without a running location there is no level file to write.
        ERRORLOG()
            .At(u"Source\\CAudioDialog", __LINE__)
            .Debug(u"Save Loc-File: no location is running.");
        return;
    }
    // Done ahead of the reload, so the audio system has the edited lists even when the reload
    // fails and the method returns early.
    HandOverLists();
    // A reload that failed part-way leaves a half-loaded world: it must not be saved over the
    // level file.
    if (!files.LoadLocation(folder, name))
    {
        ERRORLOG()
            .At(u"Source\\CAudioDialog", __LINE__)
            .Error(u"Save Loc-File: # could not be loaded again, not saved.", name);
        return;
    }
    // The reload replaced the lists.
    HandOverLists();
    // Comes last because the file is to hold the reloaded location together with the edited lists.
    files.SaveLocation(folder, name);
}

int CAudioDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    switch (id)
    {
    case kOfferedMusic:
    case kOfferedSounds:
        // A list box sends other notifications under the same id, such as focus changes; without
        // this test they would append the selected piece again.
        if (code == LBN_SELCHANGE)
        {
            const bool music = id == kOfferedMusic;
            ShowLocationList(music ? kLocationMusic : kLocationSounds, id,
                             music ? m_locationMusic : m_locationSounds);
        }
        return 0;
    case kLocationMusic:
    case kLocationSounds:
        // The first click of a double click has already selected the row, which is how
        // RemoveSelected finds it.
        if (code == LBN_DBLCLK)
        {
            RemoveSelected(id, id == kLocationMusic ? m_locationMusic : m_locationSounds);
        }
        return 1;
    case kSave:
        SaveLocationFile();
        return 1;
    default:
        return 0;
    }
}
