#pragma once
// Hangs pieces (accessories and parts made from data records) on a target at
// its slots and takes them off again. The avatar and the user's own animals
// take pieces through the avatar's inventory, so slots, companions and default
// pieces follow the inventory's rules; on any other object a piece is attached
// directly, the pieces it displaces are removed from the game, and taking one
// off brings back the target's missing default pieces.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class Customization
{
public:
    // Checks the attachment before the pieces it displaces are removed: when
    // it is refused they stay where they were and the result is false.
    static bool AttachItem(uint32_t pieceId, uint32_t targetId);
    // The handle holds the new piece on success; a piece that cannot be hung
    // on the target is removed again and the handle is null.
    static void CreateAndAttachItem(uint32_t targetId, const WString& folderName,
                                    GameObjectPtr& piece, const WString& recordName);
    static bool DetachItem(uint32_t pieceId);
    // Creates and attaches the target's default pieces that are missing; false
    // only for a target that does not exist.
    static bool RestoreBaseAttachments(uint32_t targetId);
};
