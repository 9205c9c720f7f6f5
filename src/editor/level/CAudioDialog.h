#pragma once
// Assembles the music list and the environment-sound list of the current
// location from the pieces the audio system offers, and writes them into the
// location's level file.

#include "core/Strings.h"
#include "editor/ResourceDialog.h"

class AudioSystemLink;
class LocationFileLink;

class CAudioDialog final : public ResourceDialog<CAudioDialog>
{
public:
    static constexpr WORD kResource = 130;
    static constexpr int kOfferedMusic = 1322;
    static constexpr int kLocationMusic = 1323;
    static constexpr int kOfferedSounds = 1325;
    static constexpr int kLocationSounds = 1326;
    static constexpr int kSave = 1324;

    // Not owned; null uses the load and save service.
    static void SetLocationFiles(LocationFileLink* files) { s_locationFiles = files; }

    const WStringList& GetLocationMusic() const { return m_locationMusic; }
    const WStringList& GetLocationSounds() const { return m_locationSounds; }

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Refills a location list box; the offer list's selected piece is appended first.
    void ShowLocationList(int listId, int offerId, WStringList& entries);
    // Removes the double-clicked entry from the list box and the list.
    void RemoveSelected(int listId, WStringList& entries);
    void HandOverLists();
    void SaveLocationFile();

    WStringList m_locationMusic;
    WStringList m_locationSounds;
    AudioSystemLink* m_audio = nullptr;
    static inline LocationFileLink* s_locationFiles = nullptr;
};
