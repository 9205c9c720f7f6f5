#pragma once
// Evaluations of game objects that several controllers, the economy and the
// screens share: maintenance and attractiveness from an object's variables and
// the item table, an object's blog of guest-book entries, the training needs,
// soft range weights, the folder of a path, the starving and lactation tests.
// Handles are taken by value and let go on return; a null handle gives 0,
// false or nothing.
//
// Several maxima take a candidate only when its value, cut toward zero to a
// whole number, exceeds the running best; the best then keeps the uncut
// value. Negative, huge and not-a-number candidates never win.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"
#include "park/economy/FacilityRatingLink.h"
#include "park/economy/ObjectRatingLink.h"

#include <cstdint>
#include <vector>

int32_t GetMaintenance(GameObjectPtr object);
// Current attractiveness in quarter steps, 0 to 5; a staff member counts its learned skills.
float GetAttractiveness(GameObjectPtr object);
// A whole number 0 to 5, as if every item and upgrade were open.
float GetPotentialAttractiveness(GameObjectPtr object);
// In quarter steps, scaled by the object's condition.
float GetNeedAttractiveness(GameObjectPtr object, NeedCode code);
float GetPotentialNeedAttractiveness(GameObjectPtr object, NeedCode code);
// The best offered (open) item serving the need, a whole number 0 to 5.
float GetOfferAttractiveness(GameObjectPtr object, NeedCode code);
// The best provided item serving the need, open or not.
float GetPotentialOfferAttractiveness(GameObjectPtr object, NeedCode code);

// The five blog lists (labels, substitutions, authors, satisfactions,
// levels) form one entry per index; the label list is the master.
void ClearBlog(GameObjectPtr object);
void RemoveBlogEntry(GameObjectPtr object, const String& label);
// One entry per author, the newest BLOGSIZE entries kept in order of arrival.
void AddBlogEntry(GameObjectPtr object, const String& label, const WString& substitution,
                  const WString& author, float satisfaction, uint32_t level);
void AddBlogEntryOnce(GameObjectPtr object, const String& label, const WString& substitution,
                      const WString& author);

// Appends the 18 training need codes in ascending order; always true.
bool GetTrainingNeedCodes(std::vector<NeedCode>& codes);
bool IsTrainingNeedCode(NeedCode code);

// 1 inside [low, high], falling linearly to 0 across a band of width ramp
// centred on each edge.
float GetRangeWeight(float value, float ramp, float low, float high);
// The same on integers, the ramp min(high - low, 10).
float GetRangeWeightInt(int32_t value, int32_t low, int32_t high);

// The drive and folder part of the path, lower case, without a trailing
// separator; always true.
bool GetPathFolder(WString& folder, const String& path);

// True when no counted food need is satisfied above the threshold and at
// least one was counted; out (when given) names the last counted code. While
// the object is lactating only milk counts.
bool AreFoodNeedsLow(const GameObjectPtr& object, NeedCode* out, float threshold);
// Younger than DURATIONLACTATION months of 30 game days.
bool IsLactating(GameObjectPtr object);

// The evaluations as the links of the economy, the screens and the terrain.
class ObjectEvaluations : public ObjectRatingLink, public FacilityRatingLink
{
public:
    float GetAttractiveness(const GameObject& object) const override;
    float GetNeedAttractiveness(const GameObject& facility, NeedCode need) const override;
    float GetReachableNeedAttractiveness(const GameObject& facility, NeedCode need) const override;
    void AddBlogEntry(GameObject& object, const String& label, const WString& substitution,
                      const WString& author, float satisfaction, uint32_t level) override;
};
