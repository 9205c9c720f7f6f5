/*
 * Builds the list of variables that describe an object's whole state by running fixed tables of
 * key and type against the object. The common table comes first, then a table for each kind flag
 * that is set, then the hierarchy and bones. The kinds are not exclusive: an object flagged as
 * both actor and inventory gets both tables. Entries keep the order of the tables, and only types
 * and keys are collected here, not values.
 */
#include "online/messages/FullObjectState.h"

#include "ai/codes/NeedCodes.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "online/transport/NetDataType.h"

#include <initializer_list>

namespace {

struct StateEntry
{
    // A pointer to the key, which is read when the entry is tested. The type beside it is a
    // NetDataType code and has to match the type the variable is stored with.
    const HashKey* key;
    uint8_t type;
};

bool IsFlagSet(const GameObject& object, HashKey flag)
{
    const bool* value = object.FindVariableQuiet<bool>(flag);
    // A missing flag counts the same as one set to false.
    return value && *value;
}

bool HoldsEntry(const GameObject& object, const DataEntry& entry)
{
    // Path entries pass without a lookup, so an actor's list names its path pointer in any case.
    if (entry.dataType == NDT_PATH)
    {
        return true;
    }
    // Stays false unless the visitor runs for the type code. The lookup is by type as well as key,
    // so a variable held under the same key with another type is not listed.
    bool holds = false;
    VisitNetDataType(entry.dataType,
                     [&]<typename T>() { holds = object.HasVariable<T>(entry.key); });
    return holds;
}

void AddEntries(const GameObject& object, std::initializer_list<StateEntry> list,
                DataEntries& entries)
{
    for (const StateEntry& item : list)
    {
        const DataEntry entry{item.type, *item.key};
        if (HoldsEntry(object, entry))
        {
            entries.push_back(entry);
        }
    }
}

} // namespace

DataEntries FullObjectState(const GameObject& object)
{
    DataEntries entries;
    AddEntries(object,
               {{&USERID, 6},
                {&OBJECTNAME, 15},
                {&STARTED, 0},
                {&ACTIVE, 0},
                {&ANIMATION, 10},
                {&TRANSLATION, 12},
                {&ROTATION, 12},
                {&FINEPOSX, 8},
                {&FINEPOSY, 8},
                {&POSITION, 13}},
               entries);
    if (IsFlagSet(object, ACTOR))
    {
        AddEntries(object,
                   {{&AISTATETARGET, 5},
                    {&AISTATECHANGE, 0},
                    {&TARGETDIR, 8},
                    {&TARGETPOS, 13},
                    {&TARGETANIM, 10},
                    {&CURVERADIUS, 8},
                    {&TARGETMOVETRANSLATION, 12},
                    {&TARGETMOVEROTATION, 12},
                    {&INTERACTORID, 6},
                    {&INTERACTORPOS, 13},
                    {&INTERACTORDIR, 8},
                    {&INTERACTORDIFF, 5},
                    {&IPATHPOINTER, NDT_PATH},
                    {&ONACTIONANIM, 10},
                    {&WALKANIM, 10},
                    {&GRAVITYMODE, 0},
                    {&FLYMODE, 0},
                    {&SMOOTHMODE, 4},
                    {&SLIDEMODE, 0},
                    {&WAYMODE, 0},
                    {&WATERMODE, 0},
                    {&DIVEMODE, 0},
                    {&LAYERIDLIST, 22},
                    {&FURLENGTH, 8}},
                   entries);
        // Needs are found through the code table instead of a fixed list. Index 0 is skipped, and
        // the walk ends at 501 or at the table's end, whichever comes first: a table of 300 keys
        // is read up to index 299.
        for (size_t code = 1; code <= 501 && code < NeedCodes::NeedKey.size(); ++code)
        {
            const HashKey key = NeedCodes::NeedKey[code];
            // A zero key marks a code without a need. The test is for float, so the type code
            // pushed below has to remain the one for floats.
            if (key != 0 && object.HasVariable<float>(key))
            {
                entries.push_back({8, key});
            }
        }
    }
    if (IsFlagSet(object, ANIMAL))
    {
        AddEntries(object, {{&LIFECOUNT, 7}, {&SEX, 3}}, entries);
    }
    if (IsFlagSet(object, INVENTORY))
    {
        AddEntries(object, {{&INVENTORYLIST, 22}}, entries);
    }
    // One test for all three kinds, so an object with two of these flags still lists the pair
    // once; AddEntries itself does not filter duplicates.
    if (IsFlagSet(object, FENCE) || IsFlagSet(object, JAMBLESSRAIL) || IsFlagSet(object, DOOR))
    {
        AddEntries(object, {{&FRONTTRANSLATION, 12}, {&BACKTRANSLATION, 12}}, entries);
    }
    if (IsFlagSet(object, PORTAL))
    {
        AddEntries(object, {{&TARGETLOCATION, 14}, {&TARGETSTATE, 14}}, entries);
    }
    if (IsFlagSet(object, MULTITARGETPORTAL))
    {
        AddEntries(object, {{&TARGETLOCATIONLIST, 29}, {&TARGETSTATELIST, 29}}, entries);
    }
    AddEntries(object,
               {{&CHILDIDLIST, 22},
                {&LIMBIDLIST, 22},
                {&BONENAMELIST, 29},
                {&BONESCALELIST, 24},
                {&BONESCALECHANGED, 0},
                {&PARENTID, 6},
                {&GLOSSINESS, 8}},
               entries);
    return entries;
}
