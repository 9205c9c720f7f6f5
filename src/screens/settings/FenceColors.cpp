/*
 * Spreads one object's color, or its attached objects and texture, over the fence pieces linked to
 * it. Both operations walk the links with FenceChain and a name prefix: ApplyColorToChain writes
 * the color into each piece that has the variable, the start included, while
 * RebuildFenceAttachments reads the source first and then overwrites the others. Jambs and panels
 * use differently named parts, so a part's name is switched between "_j_" and "_f_" to suit the
 * receiving piece.
 */
#include "screens/settings/FenceColors.h"

#include "core/StringConvert.h"
#include "engine/main/math/NiColorA.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "parkdata/AppGameObject.h"

#include <optional>
#include <set>
#include <vector>

namespace {

using IdList = STDvector<uint32_t>;

bool FenceFlag(const GameObject& object, HashKey key)
{
    // An object without the variable counts as having it false.
    const bool* flag = object.FindVariableQuiet<bool>(key);
    return flag && *flag;
}

WString UpToFirstUnderscore(const WString& name)
{
    // "iron_f_top" gives "iron"; without an underscore find returns npos and substr keeps the
    // whole name.
    return name.substr(0, name.find(u'_'));
}

GameObjectPtr FenceParent(const GameObject& object)
{
    // Null without a PARENTID, and also for the value 0, which counts as no parent.
    const uint32_t* parent = object.FindVariableQuiet<uint32_t>(PARENTID);
    return parent && *parent != 0 ? GAMEOBJECTMANAGER().FindObject(*parent) : GameObjectPtr();
}

// The objects reachable over LINKEDOBJECTS whose record name begins with the
// prefix, the start among them; each once, whatever loops the links make.
std::vector<GameObjectPtr> FenceChain(const GameObjectPtr& start, const WString& prefix)
{
    std::vector<GameObjectPtr> chain;
    // The start is marked as visited at once, so a link back to it does not add it twice. It must
    // not be null.
    std::set<uint32_t> visited{start->id};
    std::vector<GameObjectPtr> pending{start};
    while (!pending.empty())
    {
        const GameObjectPtr current = pending.back();
        pending.pop_back();
        // An object that does not match is left out of the result, yet its links are still
        // followed, so matching pieces behind it are found.
        if (current->recordName.starts_with(prefix))
        {
            chain.push_back(current);
        }
        if (const IdList* links = current->FindVariableQuiet<IdList>(LINKEDOBJECTS))
        {
            for (const uint32_t linked : *links)
            {
                GameObjectPtr next = GAMEOBJECTMANAGER().FindObject(linked);
                // The insert reports false for an id seen before, which ends loops such as 7 to 8
                // to 7. Ids without an object are skipped.
                if (next && visited.insert(linked).second)
                {
                    pending.push_back(next);
                }
            }
        }
    }
    return chain;
}

// The name with its first "from" changed to "to"; unchanged without one.
WString Swapped(WString name, std::u16string_view from, std::u16string_view to)
{
    const size_t at = name.find(from);
    if (at != WString::npos)
    {
        name.replace(at, from.size(), to);
    }
    return name;
}

// A jamb or panel part's two names: the jamb's and the panel's.
struct PartNames
{
    WString jamb;
    WString panel;
};

// The names when the part belongs to the fence (it begins with the prefix and
// "_j_" for a jamb object, "_f_" otherwise); none for any other part.
std::optional<PartNames> FencePartNames(const WString& name, const WString& prefix, bool jamb)
{
    if (!name.starts_with(prefix + (jamb ? u"_j_" : u"_f_")))
    {
        return std::nullopt;
    }
    // With the prefix "iron", a jamb's "iron_j_top" is paired with "iron_f_top"; a panel's
    // "iron_f_top" gives the same pair.
    return jamb ? PartNames{name, Swapped(name, u"_j_", u"_f_")}
                : PartNames{Swapped(name, u"_f_", u"_j_"), name};
}

IdList AttachedChildren(const GameObject& object)
{
    // The ids of the three lists in this order; a missing list adds nothing.
    IdList children;
    for (const HashKey list : {CHILDIDLIST, LIMBIDLIST, LAYERIDLIST})
    {
        if (const IdList* ids = object.FindVariableQuiet<IdList>(list))
        {
            children.insert(children.end(), ids->begin(), ids->end());
        }
    }
    return children;
}

void RemoveIfPresent(const GameObjectPtr& object)
{
    if (object)
    {
        AppGameObject::RemoveObject(object->id, false, 0, false);
    }
}

// Gives every chain object a copy of the child, as jamb or panel where it is a fence part.
void CopyChildAlongChain(const GameObject& child, const std::vector<GameObjectPtr>& others,
                         const std::optional<PartNames>& names, bool fencePart, bool first)
{
    // A copy that one object did not take, offered to the next instead of creating another.
    GameObjectPtr unplaced;
    for (const GameObjectPtr& other : others)
    {
        // Old attachments are cleared with the first child alone; clearing again for the second
        // would delete the copy of the first.
        if (first)
        {
            RemoveAttachedObjects(*other);
        }
        GameObjectPtr copy = unplaced;
        if (!copy)
        {
            const WString& record =
                names ? (FenceFlag(*other, JAMB) ? names->jamb : names->panel) : child.recordName;
            copy = AppGameObject::CreateObject(record, child.folderName, NiPoint3(0, 0, 0),
                                               AppGameObject::kDefaultRotation, true, 0, 0, 0);
        }
        if (!copy)
        {
            continue;
        }
        if (OBJECTSUBORDINATOR().Attach(other->id, copy->id))
        {
            unplaced = nullptr;
        }
        else if (fencePart)
        {
            // A fence part is not carried on, because the next object may need the other record, a
            // panel instead of a jamb.
            RemoveIfPresent(copy);
        }
        else
        {
            unplaced = copy;
        }
    }
    // A copy that found no place by the end of the chain is removed, so that it does not stay
    // behind unattached.
    RemoveIfPresent(unplaced);
}

// The texture name of the object's TEXTUREINDEX; none when the index is outside the list.
std::optional<String> CurrentTexture(const GameObject& object)
{
    const auto* textures = object.FindVariableQuiet<STDvector<String>>(TEXTURELIST);
    const int32_t* index = object.FindVariableQuiet<int32_t>(TEXTUREINDEX);
    // With three textures the indexes 0 to 2 are valid; -1 and 3 give none. The sign is tested
    // before the cast, which would turn -1 into a huge number.
    if (!textures || !index || *index < 0 || static_cast<size_t>(*index) >= textures->size())
    {
        return std::nullopt;
    }
    return (*textures)[static_cast<size_t>(*index)];
}

void CopyTextureAlongChain(const std::optional<String>& texture,
                           const std::vector<GameObjectPtr>& others, const WString& prefix,
                           bool jamb)
{
    std::optional<PartNames> variants;
    if (texture)
    {
        variants = FencePartNames(NarrowToWide(*texture), prefix, jamb);
    }
    for (const GameObjectPtr& other : others)
    {
        const auto* textures = other->FindVariableQuiet<STDvector<String>>(TEXTURELIST);
        int32_t* index = other->FindVariableQuiet<int32_t>(TEXTUREINDEX);
        if (!textures || !index)
        {
            continue;
        }
        // A source without a valid texture index passes that on: the others get -1.
        if (!texture)
        {
            *index = -1;
            continue;
        }
        // The search goes by name because an index holds for one list alone: a texture at 2 in the
        // source may be at 0 here. If this list lacks the name, its index stays as it was.
        const String wanted =
            variants ? WideToNarrow(FenceFlag(*other, JAMB) ? variants->jamb : variants->panel)
                     : *texture;
        for (size_t i = 0; i < textures->size(); ++i)
        {
            if ((*textures)[i] == wanted)
            {
                *index = static_cast<int32_t>(i);
                break;
            }
        }
    }
}

} // namespace

bool IsFenceSegment(const GameObject& object, bool withGate)
{
    return FenceFlag(object, FENCE) || FenceFlag(object, JAMBLESSRAIL) || FenceFlag(object, JAMB) ||
           (withGate && FenceFlag(object, GATE));
}

void ApplyColorToChain(GameObjectPtr object, const NiColorA& color, HashKey key)
{
    if (!object)
    {
        return;
    }
    // A texture layer that is no fence piece itself hands the call to its parent, so coloring the
    // layer colors the fence it belongs to.
    if (!IsFenceSegment(*object, false) && object->HasVariable<String>(TEXTURELAYER))
    {
        GameObjectPtr parent = FenceParent(*object);
        if (parent && IsFenceSegment(*parent, true))
        {
            object = parent;
        }
    }
    if (!IsFenceSegment(*object, false))
    {
        return;
    }
    // The start is part of the chain and is colored here too; pieces without the variable named by
    // the key are passed over.
    for (const GameObjectPtr& segment : FenceChain(object, UpToFirstUnderscore(object->recordName)))
    {
        if (NiColorA* target = segment->FindVariableQuiet<NiColorA>(key))
        {
            *target = color;
        }
    }
}

void RebuildFenceAttachments(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    const IdList children = AttachedChildren(*object);
    const std::optional<String> texture = CurrentTexture(*object);
    const bool fencePart = IsFenceSegment(*object, false);
    const bool jamb = FenceFlag(*object, JAMB);
    // Fence pieces match by the first part of the name, so "iron_f_a" reaches "iron_j_b". Any
    // other object matches linked names that begin with its full record name.
    const WString prefix = fencePart ? UpToFirstUnderscore(object->recordName) : object->recordName;
    std::vector<GameObjectPtr> others;
    for (GameObjectPtr& segment : FenceChain(object, prefix))
    {
        // The source must stay out, since the attachments of the others are deleted and its own
        // are what is being copied.
        if (segment != object)
        {
            others.push_back(std::move(segment));
        }
    }
    // The loop below clears the others along with the first child it copies, so without children
    // they have to be cleared here.
    if (children.empty())
    {
        for (const GameObjectPtr& other : others)
        {
            RemoveAttachedObjects(*other);
        }
    }
    bool first = true;
    for (const uint32_t childId : children)
    {
        const GameObjectPtr child = GAMEOBJECTMANAGER().FindObject(childId);
        if (!child)
        {
            continue;
        }
        const std::optional<PartNames> names =
            fencePart ? FencePartNames(child->recordName, prefix, jamb) : std::nullopt;
        // The flag turns false at the first child that exists; an id without an object does not
        // use it up.
        CopyChildAlongChain(*child, others, names, fencePart, std::exchange(first, false));
    }
    CopyTextureAlongChain(texture, others, prefix, jamb);
}

void RemoveAttachedObjects(GameObject& object)
{
    // The ids are collected first, so a removal that alters the object's own lists cannot disturb
    // the loop.
    for (const uint32_t id : AttachedChildren(object))
    {
        AppGameObject::RemoveObject(id, false, 0, false);
    }
}
