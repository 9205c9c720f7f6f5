#pragma once
// What happens when the player acts on a game object: what may be selected,
// and using a portal to change location.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <functional>

class GameObject;

class ObjectAction
{
public:
    // What the selection rules need to know of the running game.
    struct SelectionContext
    {
        bool editorDialogOpen = false;
        bool inLocationState = false;
        String stateName;
        uint32_t avatarId = 0;
        // Bit 0 of the application flag word.
        bool applicationFlag = true;
    };
    using ContextSource = std::function<SelectionContext()>;
    // A location change: location, state name and the portal's id.
    using LocationChange =
        std::function<void(const WString& location, const String& state, uint32_t portalId)>;

    ObjectAction() = delete;

    // The game installs these; without a source nothing is selectable and
    // portals lead nowhere.
    static void SetContextSource(ContextSource source);
    static void SetLocationChange(LocationChange change);

    // Whether a level-editor dialog is open; false without a source.
    static bool IsEditorDialogOpen();

    static bool IsSelectable(const GameObject* object, const SelectionContext& context);
    static bool IsSelectable(GameObjectPtr object);
    // Switches to the portal's target location and state.
    static bool UsePortal(GameObjectPtr object);
};
