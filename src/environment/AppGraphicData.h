#pragma once
// The game's preparation of loaded graphic entries: models get a white
// ambient material; animation files get ready-made movement paths for the
// animations that carry an actor along (jumping, getting on and off rides and
// seats), and their nodes named "ride" are hidden.

#include "core/Singleton.h"

#include <cstdint>

class GraphicDataEntry;

class AppGraphicData
{
public:
    // The animation codes whose root motion becomes a path: "jump" and the
    // forty codes of getting on and off.
    static constexpr int32_t kJumpCode = 404;
    static constexpr int32_t kFirstMountCode = 450;
    static constexpr int32_t kLastMountCode = 489;

    // Installs the two load callbacks on the graphic data registry: animations
    // (KFM) and models (NIF); callbacks installed before in those slots are
    // dropped.
    void Initialize();
    void OnModelLoaded(GraphicDataEntry& entry);
    void OnAnimationLoaded(GraphicDataEntry& entry);
};

inline AppGraphicData& APPGRAPHICDATA()
{
    return Singleton<AppGraphicData>::Instance();
}
