#pragma once
// The park's bank: the deposit and the named accounts through which every
// purchase, sale, fee, salary and interest charge is booked, the price and
// sell value of park objects, the visitors' judgements of fees and their
// payments, and the economy's part of the save game.
//
// An account blocks while the deposit is below its limit and is released
// only when the deposit rises above its delimit; the spending tools ask
// IsAccountBlocked first.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"
#include "park/economy/EcoSimLink.h"
#include "park/online/LocationSection.h"

#include <cstdint>
#include <vector>

class EcoSimImpl : public EcoSimLink, public LocationSection
{
public:
    // Reads the record "ecosim" of the folder "."; false, with nothing
    // changed, when there is none.
    bool Init();
    void Reset() override;

    void Book(const String& account, int32_t amount, float factor, bool expense,
              bool reverse) override;
    void SetDeposit(int64_t value) override;
    bool IsAccountBlocked(const String& account) const override;
    void BookObjectFee(GameObject& object, const String& account, bool expense, bool swapValues,
                       float factor) override;
    int32_t GetSalary(const GameObject& staff) const override;
    // The day's interest on a negative deposit, booked on "interest".
    void UpdateDay() override;

    // truncate(value) as a 32-bit amount; beyond the range it is held at the
    // range's ends, and NaN gives 0.
    static int32_t RoundAmount(float value);
    static int32_t GetObjectPrice(const GameObject& object);
    // The value a sale earns; found tells whether the object has a price at all.
    static int32_t GetSellValue(const GameObject& object, bool* found = nullptr);
    static float GetLengthFactor(const GameObject& object);

    // Visitors' judgements and payments. Every one answers false when a
    // handle is empty; need 0 stands for any need.
    bool IsFeeOverpriced(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                         bool writeBlog);
    bool IsItemOverpriced(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                          uint32_t item, bool writeBlog);
    bool IsEntranceOverpriced(const GameObjectPtr& visitor, const GameObjectPtr& entrance,
                              bool writeBlog);
    bool IsAttractiveEnough(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                            NeedCode need, bool writeBlog) override;
    bool CanVisitFacility(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                          NeedCode need, bool writeBlog) override;
    bool CanUseItem(const GameObjectPtr& visitor, const GameObjectPtr& facility, uint32_t item,
                    NeedCode need) override;
    bool CanAffordItem(const GameObjectPtr& visitor, const GameObjectPtr& facility, uint32_t item,
                       bool writeBlog) override;
    bool CanEnterPark(const GameObjectPtr& visitor, const GameObjectPtr& entrance,
                      bool writeBlog) override;
    bool PayFacilityFee(const GameObjectPtr& visitor, const GameObjectPtr& facility) override;
    bool BuyItem(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                 uint32_t item) override;
    bool PayEntranceFee(const GameObjectPtr& visitor, const GameObjectPtr& entrance) override;

    bool Save(XMLDocument& document) override;
    // Always true: a save without the subtree leaves the economy reset.
    bool Load(XMLDocument& document, int32_t version) override;

    int64_t GetDeposit() const override { return m_deposit; }
    float GetInterestRate() const override { return m_interestRate; }
    const StringList& GetAccountTypes() const override { return m_accountTypes; }
    const Totals& GetIncomeTotals() const override { return m_income; }
    const Totals& GetOutgoTotals() const override { return m_outgo; }
    const std::vector<int32_t>& GetBlockedFlags() const { return m_blocked; }
    // The month's end starts every account's totals again from 0.
    void ResetAccounts() override;

private:
    // Moves the deposit by value and keeps the account's totals, then runs the blocking pass.
    void Apply(const String& account, int64_t value, bool expense, bool reverse);
    void RunBlockingPass();
    void PostBlockActivated(const String& account, int32_t limit, int32_t delimit) const;
    void PostBlockDeactivated(const String& account, int32_t delimit) const;
    void RefreshDeposit() const;
    bool SaveTotals(XMLDocument& document, const char* tag, const Totals& totals) const;
    void WriteBlog(GameObject& facility, const String& label, const WString& substitution,
                   const GameObject& visitor, float satisfaction) const;

    int64_t m_deposit = 0;
    StringList m_accountTypes;
    std::vector<int32_t> m_limits;
    std::vector<int32_t> m_delimits;
    std::vector<int32_t> m_blocked;
    Totals m_income;
    Totals m_outgo;
    float m_interestRate = 0.0f;
};
