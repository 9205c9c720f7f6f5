#pragma once
// The park's bank as every layer reaches it, through PARKSERVICES().ecoSim:
// staff salaries, bookings, the deposit and the accounts' totals, the blocked
// state of an account, the day's interest, and the visitors' admission and
// purchases. The economy's EcoSimImpl implements it.

#include "core/Strings.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"

#include <cstdint>
#include <functional>
#include <map>

class EcoSimLink
{
public:
    using Totals = std::map<String, int32_t, std::less<>>;

    virtual ~EcoSimLink() = default;

    // BASESALARY plus the salary of every active skill.
    virtual int32_t GetSalary(const GameObject& staff) const = 0;
    // Moves the deposit by truncate(amount × factor + 0.5) and keeps the
    // account's income or outgo total (reverse takes it off the other one).
    virtual void Book(const String& account, int32_t amount, float factor, bool expense,
                      bool reverse) = 0;
    // Books the object's price when expense and swapValues differ, its sell
    // value when they are equal: a purchase pays the price, a sale earns the
    // sell value, and swapValues exchanges the two for undo and redo.
    virtual void BookObjectFee(GameObject& object, const String& account, bool expense,
                               bool swapValues, float factor) = 0;
    virtual bool IsAccountBlocked(const String& account) const = 0;
    // The day's step: the interest on a negative deposit.
    virtual void UpdateDay() = 0;
    // The park account's balance.
    virtual int64_t GetDeposit() const = 0;
    // Books the difference to value on the deposit alone, so that the
    // deposit becomes exactly value.
    virtual void SetDeposit(int64_t value) = 0;
    // Deposit and totals 0, no blocked flags; the accounts and rates stay.
    virtual void Reset() = 0;
    virtual const StringList& GetAccountTypes() const = 0;
    // Each account's income and outgo since the month began.
    virtual const Totals& GetIncomeTotals() const = 0;
    virtual const Totals& GetOutgoTotals() const = 0;
    // The yearly interest rate on a negative deposit.
    virtual float GetInterestRate() const = 0;
    // The visitor pays the facility's FEE when it judges the price fair: its
    // MONEY goes down, the facility's INCOME and account go up. False refuses
    // the visitor.
    virtual bool PayFacilityFee(const GameObjectPtr& visitor, const GameObjectPtr& facility) = 0;
    // The visitor finds the facility attractive enough for the need (0: any
    // need); writeBlog may note a refusal in the facility's guest book.
    virtual bool IsAttractiveEnough(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                                    NeedCode need, bool writeBlog) = 0;
    // The facility is open, its account free and the visitor can and will pay
    // its fee or one of its items.
    virtual bool CanVisitFacility(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                                  NeedCode need, bool writeBlog) = 0;
    // Whether the entrance lets the visitors that a marketing action brings in:
    // the "entrancefee" account is not blocked, the entrance is open and its
    // fee is not judged too high (writeBlog notes that judgement in its blog).
    virtual bool CanEnterPark(const GameObjectPtr& visitor, const GameObjectPtr& entrance,
                              bool writeBlog) = 0;
    // Books the entrance's FEE on "entrancefee" and adds it to its INCOME.
    virtual bool PayEntranceFee(const GameObjectPtr& visitor, const GameObjectPtr& entrance) = 0;
    // Whether the visitor may take the facility's item at the index for the
    // need (0: any need).
    virtual bool CanUseItem(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                            uint32_t item, NeedCode need) = 0;
    // Whether the visitor can and will pay the item's fee.
    virtual bool CanAffordItem(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                               uint32_t item, bool writeBlog) = 0;
    // Books the purchase of the item; false when it is refused.
    virtual bool BuyItem(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                         uint32_t item) = 0;
    // Every account's income and outgo to zero (a level is created or loaded).
    virtual void ResetAccounts() = 0;
};
