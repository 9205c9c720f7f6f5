#include "objects/HotVariables.h"

#include "objects/AnimCode.h"
#include "objects/Keywords.h"
#include "objects/NeedCode.h"
#include "objects/variables/VariableHotPlaces.h"
#include "objects/variables/VariableTypes.h"

#include <cstddef>
#include <mutex>

namespace {
struct HotVariable
{
    size_t type;
    HashKey key;
};

template <typename T> HotVariable Hot(HashKey key)
{
    return {kTableIndex<T>, key};
}

void DeclareAll()
{
    // Most used first, as the places run out at the end of the first chunk.
    const HotVariable hot[] = {
        // The motion step of every walking, swimming or flying object.
        Hot<AnimCode>(ANIMATION),
        Hot<cPosition>(POSITION),
        Hot<bool>(INDOOR),
        Hot<NiPoint3>(TRANSLATION),
        Hot<NiPoint3>(ROTATION),
        Hot<float>(MOVETIME),
        Hot<float>(BLENDTIME),
        Hot<bool>(GRAVITYMODE),
        Hot<float>(FINEPOSX),
        Hot<float>(FINEPOSY),
        Hot<bool>(COLLIDING),
        Hot<float>(ANIMTIME),
        Hot<NiPoint3>(MOVETRANSLATION),
        Hot<NiPoint3>(MOVEROTATION),
        Hot<bool>(ACTOR),
        Hot<NiPoint3>(STANDSPACE),
        Hot<float>(TARGETDIR),
        Hot<float>(CURVERADIUS),
        Hot<float>(MOUNTEDACCELERATION),
        Hot<float>(MOUNTEDVELOCITY),
        Hot<bool>(WATERNAVIGATOR),
        Hot<bool>(OBSTACLE),
        Hot<String>(COLLISIONTYPE),
        Hot<NiPoint3>(LASTMOVEROTATION),
        Hot<NiPoint3>(LASTMOVETRANSLATION),
        Hot<cPosition>(TARGETPOS),
        Hot<GameInt>(CELL),
        Hot<float>(MORPHSCALE),
        Hot<bool>(DIVEMODE),
        Hot<bool>(FLYMODE),
        Hot<AnimCode>(WALKANIM),
        Hot<NiPoint3>(TARGETMOVEROTATION),
        Hot<NiPoint3>(TARGETMOVETRANSLATION),
        Hot<float>(SWIMDEPTH),
        Hot<bool>(ENROOTED),
        Hot<NiPoint3>(BASEROTATION),
        Hot<NiPoint3>(BASETRANSLATION),
        Hot<float>(DIVEDEPTH),
        Hot<float>(MINHEIGHT),
        Hot<float>(NAVIGATIONDELAY),
        Hot<float>(TIMESCALE),
        Hot<NiPoint3>(PIVOTROTATION),
        Hot<NiPoint3>(TARGETROTATION),
        Hot<NiPoint3>(TARGETTRANSLATION),
        Hot<float>(TURNTOLERANCE),
        Hot<bool>(WAYMODE),
        Hot<bool>(WATERMODE),
        Hot<NiPoint3>(DIMENSION),
        // The decisions, needs and satisfaction of actors and visitors.
        Hot<STDvector<NeedCode>>(NEEDLIST),
        Hot<uint32_t>(INTERACTORID),
        Hot<float>(INFLUENCERADIUS),
        Hot<STDvector<uint32_t>>(LISTESCAPE),
        Hot<int32_t>(AISTATE),
        Hot<float>(SATISFACTION),
        Hot<bool>(STAFF),
        Hot<bool>(ANIMAL),
        Hot<bool>(AISTATECHANGE),
        Hot<float>(ESCAPEDISTANCE),
        Hot<AnimCode>(TARGETANIM),
        Hot<bool>(VISITOR),
        Hot<bool>(RIOTER),
    };
    for (const HotVariable& variable : hot)
    {
        VariableHotPlaces::Declare(variable.type, variable.key);
    }
}
} // namespace

void PlaceHotVariables()
{
    static std::once_flag once;
    std::call_once(once, DeclareAll);
}
