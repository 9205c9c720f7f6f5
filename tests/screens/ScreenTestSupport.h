#pragma once
// A fixture for the front-end screens: the GUI fixture with layout files, a
// working folder with the user folders below it, the game as the application,
// a fresh user manager, and message boxes answered by a modal script.

#include "app/WorkingFolder.h"
#include "core/Singleton.h"
#include "core/xml/XMLDocument.h"
#include "game/Game.h"
#include "game/states/LocationState.h"
#include "gui/GuiKinds.h"
#include "gui/LayoutTestSupport.h"
#include "gui/ModalScript.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/dialogs/TextEditDialog.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/Text.h"
#include "screens/GameLocationLink.h"
#include "screens/ScreenServices.h"
#include "screens/frontend/GuiGallery.h"
#include "screens/frontend/GuiPictureView.h"
#include "screens/settings/GuiSettings.h"
#include "support/InstalledUsers.h"
#include "support/UserFolderTree.h"

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace screentest {

// The game, keeping the quit requests instead of quitting.
class RecordingGame final : public Game
{
public:
    void QuitDialog(bool ask, bool restart, bool save) override
    {
        quits.push_back({ask, restart, save});
    }
    std::vector<std::array<bool, 3>> quits;
};

// The game's location switch as the program installs it for the screens.
class GameLocation final : public GameLocationLink
{
public:
    explicit GameLocation(Game& game) : m_game(game) {}
    void SetLocationState(std::string_view state, const WString& location) override
    {
        m_game.SetLocationState(location, WString(), state, false);
    }

private:
    Game& m_game;
};

// The play state, keeping the locations it was sent to.
class RecordingPlayState final : public LocationState
{
public:
    RecordingPlayState() : LocationState("jyq3test") {}
    void SetLocation(const WString& name) override { received.push_back(name); }
    std::vector<WString> received;
};

class ScreenTest : public guitest::LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        BuildUserFolderTree();
        users.emplace();
        WriteLayout("messagebox", guitest::kMessageBoxLayout);
        WriteTexts("global\tYes\tYes\t\t\nsettings\tgraphicsettings\tGraphics\t\t\n"
                   "avatarcreate\tlabelnoname\tNo name\t\t\n"
                   "avatarselection\tavatar\tPlayer\t\t\n");
        Gui().SetApplicationCallbacks([] { return false; }, [this] { ModalFrame(); });
        SCREENSERVICES().gameLocation = &location;
    }
    void TearDown() override
    {
        // Screens go before the GUI root they hang in.
        while (!m_screens.empty())
        {
            m_screens.pop_back();
        }
        Singleton<GuiPictureView>::Destroy();
        Singleton<GuiGallery>::Destroy();
        Singleton<GuiSettings>::Destroy();
        users.reset();
        SCREENSERVICES().gameLocation = nullptr;
        LayoutTest::TearDown();
    }

    // A screen as a child of the GUI root, gone before the root.
    template <typename Screen> Screen& Make()
    {
        auto screen = std::make_unique<Screen>();
        Screen& made = *screen;
        made.SetParent(&Gui(), true, true, true, true);
        m_screens.push_back(std::move(screen));
        return made;
    }
    // The screen's layer loaded now.
    template <typename Screen> Screen& Loaded()
    {
        Screen& screen = Make<Screen>();
        EXPECT_TRUE(screen.LoadLayer(false));
        return screen;
    }

    // The profile "<name>-<id>.usr" with the avatar's stored location and state.
    void WriteProfile(const std::u16string& name, uint32_t id, const WString& location,
                      const String& state)
    {
        XMLDocument profile;
        const WString path =
            GetFolderPath(kFolderSettings, true) + WString(name) + u"-" + ToWString(id) + u".usr";
        ASSERT_TRUE(profile.Open(path, XMLDocument::kCreate));
        profile.OpenTag("objects");
        profile.OpenTag("0");
        profile.Parameter("applocation", location);
        profile.Parameter("appstate", state);
        profile.CloseTag();
        profile.CloseTag();
        ASSERT_TRUE(profile.Close());
        users->FindNewestUser();
    }

    // Answers the next message box with its first or third button and keeps its text key;
    // answers given in a row go to the boxes in their order.
    void AnswerNextBox(int button) { m_boxAnswers.push_back(button); }
    // Types the name into the next text dialog and confirms it; an empty name cancels it.
    void TypeNextName(std::u16string name) { m_typedNames.push_back(std::move(name)); }
    // Runs the action in the first frame of the next modal screen (no message box).
    void InsideNextModal(std::function<void()> action) { m_insideModal = std::move(action); }

    static std::filesystem::path HostPath(const WString& path)
    {
        return platform::ToHostPath(path);
    }

    WorkingFolder folder;
    RecordingGame game;
    GameLocation location{game};
    WString askedText;
    // A fresh user manager for each test, gone after the screens.
    std::optional<InstalledUsers> users;

private:
    void ModalFrame()
    {
        const auto& modals = Gui().GetModals();
        gui::Container* front = modals.empty() ? nullptr : modals.front();
        if (auto* edit = dynamic_cast<gui::TextEditDialog*>(front))
        {
            const std::u16string name = m_typedNames.empty() ? u"" : m_typedNames.front();
            if (m_typedNames.empty())
            {
                ADD_FAILURE() << "an unexpected text dialog";
            }
            else
            {
                m_typedNames.pop_front();
            }
            edit->GetEditBox()->SetText(name);
            name.empty() ? edit->OnButton3() : edit->OnButton1();
            m_idleFrames = 0;
        }
        else if (auto* box = dynamic_cast<gui::MessageBoxW*>(front))
        {
            if (m_boxAnswers.empty())
            {
                ADD_FAILURE() << "an unexpected message box";
                m_boxAnswers.push_back(1);
            }
            askedText =
                box->FindComponent(u"text", gui::KindOf(gui::WidgetKind::Text), false, false)
                    ->GetText();
            const int answer = m_boxAnswers.front();
            m_boxAnswers.pop_front();
            answer == 1 ? box->OnButton1() : box->OnButton3();
            m_idleFrames = 0;
        }
        else if (front && m_insideModal)
        {
            std::exchange(m_insideModal, nullptr)();
            m_idleFrames = 0;
        }
        else if (++m_idleFrames > 200)
        {
            ADD_FAILURE() << "the modal window never closed";
            Gui().EndModal();
        }
    }

    std::deque<int> m_boxAnswers;
    std::deque<std::u16string> m_typedNames;
    std::function<void()> m_insideModal;
    int m_idleFrames = 0;
    std::vector<std::unique_ptr<GuiAppContainer>> m_screens;
};

} // namespace screentest
