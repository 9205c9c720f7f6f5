/*
 * Drives the audio dialog with simulated list clicks and checks its two location lists and what a
 * save hands to the level file. The fixture sets up an audio system with two files on disk, one
 * music entry and two sounds, and puts a recorder in place of the link to level files. The
 * recorder notes the audio system's lists at each load and save, and each load overwrites them.
 * The recorded steps therefore show whether the dialog handed its lists over both before and after
 * the reload.
 */
#include "editor/level/CAudioDialog.h"
#include "EditorDialogFixture.h"
#include "audio/AudioSystem.h"
#include "editor/LocationFileLink.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/InstalledService.h"
#include "support/TempFolder.h"

namespace {
using Audio = CAudioDialog;

// Records the steps of "Save Loc-File" with the audio system's lists at each
// step; a reload replaces the lists, as the level file's own lists would.
class RecordingLocationFiles final : public LocationFileLink
{
public:
    // Folder and name are filled in even when nothing is running, so the returned flag alone tells
    // the caller whether there is a location to save.
    bool GetRunningLocation(WString& folder, WString& name) const override
    {
        folder = u"levels";
        name = u"meadow.loc";
        return running;
    }
    bool LoadLocation(const WString& folder, const WString& name) override
    {
        // Recorded before the lists are replaced, so this step shows what the dialog had handed
        // over. Afterwards the audio system holds just "from file"; a later save step with other
        // entries proves a second handover.
        Record("load " + platform::Utf16ToUtf8(folder + u"\\" + name));
        audio->SetMusicList({u"from file"});
        audio->SetEnvironmentSounds({u"from file"});
        return loads;
    }
    bool SaveLocation(const WString& folder, const WString& name) override
    {
        Record("save " + platform::Utf16ToUtf8(folder + u"\\" + name));
        return true;
    }

    // The audio system whose lists a level file fills; not owned.
    AudioSystem* audio = nullptr;
    bool running = true;
    bool loads = true;
    std::vector<std::string> steps;

private:
    // Builds one line of the form "step | music | sounds" with a blank before each entry, for
    // example "load levels\meadow.loc | theme | wind birds". Two empty lists leave "| |" at the
    // end. Needs audio to be set.
    void Record(const std::string& step)
    {
        WStringList music;
        WStringList sounds;
        audio->GetMusicList(music);
        audio->GetEnvironmentSounds(sounds);
        std::string text = step + " |";
        for (const WString& entry : music)
        {
            text += " " + platform::Utf16ToUtf8(entry);
        }
        text += " |";
        for (const WString& entry : sounds)
        {
            text += " " + platform::Utf16ToUtf8(entry);
        }
        steps.push_back(text);
    }
};

class CAudioDialogTest : public EditorDialogFixture
{
protected:
    CAudioDialogTest()
    {
        folder.Write("music/beta.ogg", "x");
        folder.Write("music/alpha.wav", "x");
        audio.AddAudioFolder(NarrowToWide(folder.Path().string()));
        audio.Initialize(&window);
        audio.SetMusicList({u"theme"});
        audio.SetEnvironmentSounds({u"wind", u"birds"});
        files.audio = &audio;
        CAudioDialog::SetLocationFiles(&files);
    }
    // The link is held as a pointer to a member of this fixture, so it is cleared here, before the
    // members are destroyed, and after the dialogs that may use it are closed.
    ~CAudioDialogTest() override
    {
        dialogs.CloseAll();
        CAudioDialog::SetLocationFiles(nullptr);
    }

    TempFolder folder;
    InstalledService<AudioSystem, &ParkServices::audio> audio;
    RecordingLocationFiles files;
    // Nothing reads its value; the address merely serves as a window handle for Initialize.
    int window = 0;
};

TEST_F(CAudioDialogTest, ClickingOfferedPiecesAppendsThemAndDoubleClickRemovesOne)
{
    ASSERT_NE(Open(DialogSystem::kAudio), nullptr);
    // Files are offered without their extension and in alphabetical order, although beta was
    // written first.
    EXPECT_EQ(Entries(Audio::kOfferedMusic), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(Entries(Audio::kLocationMusic), (std::vector<std::string>{"theme"}));
    EXPECT_EQ(Entries(Audio::kLocationSounds), (std::vector<std::string>{"wind", "birds"}));
    // Index 1 is beta. Choosing it twice adds it twice, so duplicates are allowed and new entries
    // go to the end.
    platform::UserSelect(Item(Audio::kOfferedMusic), 1);
    platform::UserSelect(Item(Audio::kOfferedMusic), 1);
    platform::UserSelect(Item(Audio::kOfferedMusic), 0);
    EXPECT_EQ(Entries(Audio::kLocationMusic),
              (std::vector<std::string>{"theme", "beta", "beta", "alpha"}));
    // The last argument makes it a double click. One of the two equal entries goes, the other
    // stays.
    platform::UserSelect(Item(Audio::kLocationMusic), 2, true);
    EXPECT_EQ(Entries(Audio::kLocationMusic), (std::vector<std::string>{"theme", "beta", "alpha"}));
    EXPECT_EQ(Dialog<Audio>().GetLocationMusic(), (WStringList{u"theme", u"beta", u"alpha"}));
    platform::UserSelect(Item(Audio::kLocationSounds), 0, true);
    EXPECT_EQ(Dialog<Audio>().GetLocationSounds(), (WStringList{u"birds"}));
    // A single click on a location entry removes nothing.
    platform::UserSelect(Item(Audio::kLocationSounds), 0);
    EXPECT_EQ(Dialog<Audio>().GetLocationSounds(), (WStringList{u"birds"}));
}

TEST_F(CAudioDialogTest, SaveHandsTheListsOverBeforeAndAfterTheReload)
{
    ASSERT_NE(Open(DialogSystem::kAudio), nullptr);
    platform::UserSelect(Item(Audio::kOfferedMusic), 0);
    platform::UserSelect(Item(Audio::kLocationSounds), 1, true);
    Click(Audio::kSave);
    EXPECT_EQ(files.steps, (std::vector<std::string>{
                               "load levels\\meadow.loc | theme alpha | wind",
                               "save levels\\meadow.loc | theme alpha | wind",
                           }));
}

TEST_F(CAudioDialogTest, EmptyListsAreSavedEmptyAndNoLocationSavesNothing)
{
    ASSERT_NE(Open(DialogSystem::kAudio), nullptr);
    platform::UserSelect(Item(Audio::kLocationMusic), 0, true);
    platform::UserSelect(Item(Audio::kLocationSounds), 0, true);
    // Same index again: after "wind" is gone, "birds" has moved up to 0, and this empties the
    // list.
    platform::UserSelect(Item(Audio::kLocationSounds), 0, true);
    Click(Audio::kSave);
    ASSERT_EQ(files.steps.size(), 2u);
    // The reload had put "from file" into both lists, so an empty list must be handed over like a
    // filled one and not be skipped.
    EXPECT_EQ(files.steps[1], "save levels\\meadow.loc | |");

    files.steps.clear();
    files.running = false;
    CapturedLog log;
    Click(Audio::kSave);
    EXPECT_TRUE(files.steps.empty());
    EXPECT_NE(
        std::find(log.debugs.begin(), log.debugs.end(), "Save Loc-File: no location is running."),
        log.debugs.end());
}

TEST_F(CAudioDialogTest, AFailedReloadIsNotSavedOverTheLevelFile)
{
    ASSERT_NE(Open(DialogSystem::kAudio), nullptr);
    // The load still replaces the lists and records its step, but reports failure, so a save now
    // would write those lists over the file.
    files.loads = false;
    CapturedLog log;
    Click(Audio::kSave);
    ASSERT_EQ(files.steps.size(), 1u);
    EXPECT_EQ(files.steps[0].rfind("load ", 0), 0u);
    EXPECT_FALSE(log.errors.empty());
}
TEST_F(CAudioDialogTest, WithoutAudioTheListsStayEmptyAndSaveHandsNothingOver)
{
    // The audio system is there but not installed, as when the program runs without audio.
    PARKSERVICES().audio = nullptr;
    ASSERT_NE(Open(DialogSystem::kAudio), nullptr);
    EXPECT_TRUE(Entries(Audio::kOfferedMusic).empty());
    EXPECT_TRUE(Entries(Audio::kLocationMusic).empty());
    Click(Audio::kSave);
    // The recorder keeps its own pointer to the audio system and so still sees the lists. They
    // show the fixture's entries at the load and the file's at the save: the dialog changed
    // neither.
    EXPECT_EQ(files.steps, (std::vector<std::string>{
                               "load levels\\meadow.loc | theme | wind birds",
                               "save levels\\meadow.loc | from file | from file",
                           }));
}
} // namespace
