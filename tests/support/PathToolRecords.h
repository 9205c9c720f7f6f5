#pragma once
// The variables of the path tools' records as the build-mode benchmarks and fuzz targets make
// them: a tool's build object is a small walking agent of the "visitor" kind, and its pieces
// and posts are ground-fixed obstacles with two ends and links.

#include "engine/main/math/NiPoint3.h"
#include "objects/GameObject.h"

inline void PathToolAgentVariables(GameObject& o)
{
    o.AddVariable<bool>("actor", true);
    o.AddVariable<String>("collisiontype", String("visitor"));
    o.AddVariable<STDvector<String>>("collisioncontextadd", {String("visitor")});
    o.AddVariable<STDvector<uint32_t>>("colliderlist", {});
    o.AddVariable<NiPoint3>("size", NiPoint3(10.0f, 10.0f, 10.0f));
}

inline void PathPieceVariables(GameObject& o, const NiPoint3& size)
{
    o.AddVariable<bool>("obstacle", true);
    o.AddVariable<bool>("groundfixed", true);
    o.AddVariable<String>("collisiontype", String("standard"));
    o.AddVariable<STDvector<String>>("collisioncontextadd", {String("standard")});
    o.AddVariable<NiPoint3>("size", size);
    o.AddVariable<NiPoint3>("fronttranslation", NiPoint3(0.0f, 0.0f, 0.0f));
    o.AddVariable<NiPoint3>("backtranslation", NiPoint3(0.0f, 0.0f, 0.0f));
    o.AddVariable<STDvector<uint32_t>>("linkedobjects", {});
    o.AddVariable<STDvector<bool>>("linkeddirections", {});
}
