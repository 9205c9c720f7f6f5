#pragma once
// The multiselection: the set of objects the user has picked to work on
// together. A selected object is tagged: its INDICATIONLAYERGEOMVISUALISATION
// holds "multiselection", which the graphics core draws, and is empty
// otherwise. The set holds ids; the object manager takes an object's id out
// when it removes the object, so a later object under a reused id is never
// selected by accident.

#include "core/Strings.h"

#include <cstdint>
#include <set>

class GameObject;

// The tag of a selected object.
inline constexpr char16_t kMultiselectionTag[] = u"multiselection";

// Selects the object; false when it was selected already or no object has the id.
bool MultiselectionAdd(uint32_t id);
// Deselects the object; nothing when it is not selected or cannot be found.
void MultiselectionRemove(uint32_t id);
// Deselects every object and empties the set.
void MultiselectionClear();
bool IsMultiselected(uint32_t id);
// The selected ids, ascending, for listing or copying.
const std::set<uint32_t>& GetMultiselection();
// The object manager's step when it lets an object go: the object's id leaves
// the set and, when it was selected, the object loses its tag.
void MultiselectionForgetObject(GameObject& object);
