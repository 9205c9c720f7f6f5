#pragma once
// The controller kind "emitter": placed objects that create other objects
// next to themselves, by chance, up to the counts their variables set: how
// many the emitter keeps (EMITTERCOUNT, EMITTERMAX) and how many of the kind
// the whole park holds (EMITTERGLOBALMIN, EMITTERGLOBALMAX). Emitted objects
// stay linked to their emitter, and the limits count those links.

#include "ai/controllers/AIController.h"
#include "core/Strings.h"

#include <cstdint>

class EmitterController : public AIController
{
public:
    static constexpr char kKind[] = "emitter";

    // Reads "chanceemission".
    bool Initialize() override;
    // Makes EMITTERCOUNT attempts to emit; always true.
    bool AddObject(GameObjectPtr emitter) override;
    // A permanent emitter, or one whose kind is below its park-wide minimum,
    // emits while it keeps fewer than EMITTERCOUNT objects.
    void Update(GameObjectPtr emitter) override;

    // After a game was loaded: every emitter with a park-wide minimum, in a
    // random order, tops its kind up.
    static void FillAfterLoad();

    // The objects linked to the emitter of its current target's record and folder.
    uint32_t CountEmitted(GameObjectPtr emitter) const;
    // CountEmitted summed over this controller's emitters of that record and folder.
    uint32_t CountEmittedOfKind(const WString& record, const WString& folder) const;

    float GetChanceEmission() const { return m_chanceEmission; }

private:
    struct Target
    {
        WString record;
        WString folder;
    };

    void TryEmit(GameObjectPtr emitter, bool forced);
    void Emit(GameObjectPtr emitter);
    bool DrawEmission(const GameObject& emitter) const;
    // The entry of EMITTERTARGET (and EMITTERFOLDER) for the application's
    // current state; false when there is none.
    static bool FindTarget(const GameObject& emitter, Target& target);
    static bool IsAnimalRecord(const Target& target);

    float m_chanceEmission = 1.0f;
};
