#include "objects/HotVariables.h"

#include "objects/AnimCode.h"
#include "objects/Keywords.h"
#include "objects/NeedCode.h"
#include "objects/variables/VariableHotPlaces.h"
#include "objects/variables/VariableTypes.h"

#include <cstddef>
#include <mutex>
#include <span>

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
        Hot<float>(TARGETDIR),
        Hot<float>(CURVERADIUS),
        Hot<float>(MOUNTEDACCELERATION),
        Hot<String>(COLLISIONTYPE),
        Hot<float>(MOUNTEDVELOCITY),
        Hot<NiPoint3>(LASTMOVEROTATION),
        Hot<NiPoint3>(LASTMOVETRANSLATION),
        Hot<cPosition>(TARGETPOS),
        Hot<GameInt>(CELL),
        Hot<bool>(DIVEMODE),
        Hot<bool>(FLYMODE),
        Hot<AnimCode>(WALKANIM),
        Hot<NiPoint3>(TARGETMOVEROTATION),
        Hot<NiPoint3>(TARGETMOVETRANSLATION),
        Hot<NiPoint3>(BASEROTATION),
        Hot<NiPoint3>(BASETRANSLATION),
        Hot<float>(NAVIGATIONDELAY),
        Hot<float>(TIMESCALE),
        Hot<NiPoint3>(PIVOTROTATION),
        Hot<NiPoint3>(TARGETROTATION),
        Hot<NiPoint3>(TARGETTRANSLATION),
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
        Hot<bool>(AISTATECHANGE),
        Hot<bool>(VISITOR),
        // The links and indication of every object.
        Hot<STDvector<uint32_t>>(CHILDIDLIST),
        Hot<STDvector<uint32_t>>(LIMBIDLIST),
        Hot<WString>(INDICATIONOBJECTVISUALISATION),
        // After the wider ones, which it would otherwise leave a gap before.
        Hot<AnimCode>(TARGETANIM),
        // Read on the steps of some kinds of objects only: last, so that the others read
        // fewer cache lines of the chunk.
        Hot<NiPoint3>(STANDSPACE),
        Hot<bool>(WATERNAVIGATOR),
        Hot<bool>(OBSTACLE),
        Hot<float>(MORPHSCALE),
        Hot<float>(SWIMDEPTH),
        Hot<bool>(ENROOTED),
        Hot<float>(DIVEDEPTH),
        Hot<float>(MINHEIGHT),
        Hot<float>(TURNTOLERANCE),
        Hot<bool>(STAFF),
        Hot<bool>(ANIMAL),
        Hot<float>(ESCAPEDISTANCE),
        Hot<bool>(RIOTER),
    };
    for (const HotVariable& variable : hot)
    {
        VariableHotPlaces::Declare(variable.type, variable.key);
    }
    // The other variables that every actor's step reads, or many steps read together while
    // the actor walks to an interactor or uses one.
    const HotVariable actorStep[] = {
        Hot<STDvector<uint32_t>>(LAYERIDLIST),
        Hot<STDvector<uint32_t>>(NEWINTERACTORLIST),
        Hot<STDvector<uint32_t>>(LISTDOOR),
        Hot<String>(DISEASE),
        Hot<uint16_t>(LASTWAYPOINTACTIONKEYRESET),
        Hot<cPosition>(INTERACTORPOS),
        Hot<float>(INTERACTORDIR),
        Hot<int32_t>(INTERACTORDIFF),
        Hot<int16_t>(MOVEINTERPOLATION),
        Hot<uint16_t>(SMOOTHMODE),
        Hot<bool>(SLIDEMODE),
        Hot<AnimCode>(ONACTIONANIM),
        Hot<String>(INTERACTORNODENAME),
    };
    // Those of a visitor's step: its satisfaction and time in the park, and its way along
    // the paths.
    const HotVariable visitorStep[] = {
        Hot<STDvector<uint32_t>>(LAYERANIMTYPELIST),
        Hot<STDvector<float>>(LAYERANIMWEIGHTLIST),
        Hot<STDvector<float>>(LISTSATISFACTION),
        Hot<int64_t>(VISITTIME),
        Hot<int32_t>(DURATIONVISIT),
        Hot<float>(SATDIVERSITYDRINK),
        Hot<float>(SATDIVERSITYSHOPPING),
        Hot<STDvector<float>>(LISTWAYSIDEVALUE),
        Hot<uint32_t>(LISTWAYSIDEPOS),
        Hot<GameInt>(LASTWAYCELL),
        Hot<float>(PREFERREDDIRECTION),
        Hot<STDvector<GameInt>>(LASTWAYCELLLIST),
    };
    const auto declareRun = [](std::span<const HotVariable> members, uint32_t run) {
        for (const HotVariable& variable : members)
        {
            VariableHotPlaces::DeclareRun(variable.type, variable.key, run);
        }
    };
    declareRun(actorStep, kActorStepRun);
    declareRun(visitorStep, kVisitorStepRun);
}
} // namespace

void PlaceHotVariables()
{
    static std::once_flag once;
    std::call_once(once, DeclareAll);
}
