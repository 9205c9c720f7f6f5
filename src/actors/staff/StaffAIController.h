#pragma once
// The controller of the park's employees and the base of the working staff
// kinds. A staff member is a walking actor bound to a square work area around
// its post (its first linked object): every path search of its busy states is
// bounded to that square, it finds jobs through the need "work" of its
// candidate lists, walks there with the job's tool in its hands, works the
// job step by step and reports what it cannot reach or what is neglected.
// Its satisfaction follows its satisfaction with work. Main thread only.

#include "actors/staff/WorkAreaActorController.h"

class StaffAIController : public WorkAreaActorController
{
public:
    // A staff member's state 7 is transient: it goes back to deciding.
    static constexpr int32_t kTransientState = 7;

    // Sizes the skill lists to SKILLLIST, then the actor's add step.
    bool AddObject(GameObjectPtr object) override;
    // UpdateSatisfaction, then the actor's update.
    void Update(GameObjectPtr object) override;
    // The work area's state table with state 7 and the decay's removal; under the AI guard
    // every call is taken and does nothing.
    bool HandleState(const GameObjectPtr& object, int32_t event, ActorMessage* message,
                     int32_t state) override;

    // ---- Behaviour -----------------------------------------------------------------
    // Care actions with animals (feedmilk, heal, stroke) and the work codes;
    // anything else is the actor's.
    void StartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& code) override;
    // A job goes on while DoWorkStep answers true or the animation runs.
    bool CheckActionEnd(GameObjectPtr object, GameObjectPtr interactor, AnimCode code) override;
    // The base staff offers nothing; the kinds answer for the need "work".
    AnimCode GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode need,
                          float& value) override;
    // The actor's walk, then the job's tool and a hurried walk.
    bool GoToObject(GameObjectPtr object, GameObjectPtr target, AnimCode code) override;
    // Base form: clears the indication (count 0) or the local messages, then "happy".
    void ReportStatus(GameObjectPtr object, int32_t messageCount) override;
    // The member of this kind that remembers the best value for the target in
    // its work area and can reach it; empty when none.
    GameObjectPtr FindObjectFor(GameObjectPtr target, AnimCode code) override;

    // SATISFACTION follows satwork: 1 above 0.5, else 0.75 + 0.5 × satwork.
    virtual void UpdateSatisfaction(GameObjectPtr object);
    // One step of the job; false when it is done. The base staff has no job.
    virtual bool DoWorkStep(GameObjectPtr object, GameObjectPtr target);
    // Puts the tools of the action into the member's hands; the base has none.
    virtual void EquipTool(GameObjectPtr object, AnimCode code);

    // Number of completed skills (entries 1.0 of SKILLPROGRESSLIST); 0 without the list.
    static int32_t CountSkillProgress(GameObjectPtr object);
    static int32_t GetSkillProgressSize(GameObjectPtr object);

protected:
    // Reports the member's status.
    void UpdateDefaultStep(const GameObjectPtr& object) override;
    void UpdateStartStep(const GameObjectPtr& object) override;
    // Idle: looks for a job, else goes back to its post or idles.
    void UpdateDecideStep(const GameObjectPtr& object) override;
    // Indoors at an interactor.
    void UpdateInteractorStep(const GameObjectPtr& object) override;
    // Walking to a job.
    void UpdateMovingStep(const GameObjectPtr& object) override;
    // A decayed member leaves the park at once.
    void UpdateDecayStep(const GameObjectPtr& object) override;
    // The transient state goes back to deciding.
    bool HandleOtherState(const GameObjectPtr& object, int32_t state) override;

private:
    // After a job was chosen: an animal interactor is made to wait, the member
    // sets off (hurried to an urgent job) with the job's tool.
    void SetOffToJob(const GameObjectPtr& object, bool fromIdle);
    // The end of a job: stand at the interactor indoors, or free outdoors.
    void EndJob(const GameObjectPtr& object, const GameObjectPtr& interactor);
};
