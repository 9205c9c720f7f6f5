#pragma once
// The base of every objective class. An objective is one condition of a
// quest; its class serves both as a listener, created from a quest file and
// owned by its quest, and as an event: a temporary object of the same class
// that describes what has just happened and is handed to the listeners
// registered under its type code.

#include "core/Strings.h"
#include "quest/QuestParameter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

class ObjectiveCallback;
class XMLDocument;

class Objective
{
public:
    // The language section under which derived classes look their text key up.
    static constexpr char16_t kTextSection[] = u"questobjective";

    virtual ~Objective();
    Objective(const Objective&) = delete;
    Objective& operator=(const Objective&) = delete;

    // Asked by the quest at every check; classes whose condition is a live
    // state recompute it here.
    virtual bool IsFulfilled();
    // The stored state only, for the quest list's tick mark.
    virtual bool GetFulfilled() const;
    // A value or status text shown beside the objective.
    virtual WString GetText() const;
    virtual float GetValue() const;
    virtual float GetTargetValue() const;
    // The game object the objective points at; 0 when none.
    virtual uint32_t GetObjectId() const;
    // False, and both untouched, when the objective has no icon name.
    virtual bool GetIcon(WString& name, WString& folder) const;
    // Points the player at the objective's target when it is picked in the list.
    virtual void ShowTarget();
    // A callback that hands an event to this objective's Evaluate; the caller owns it.
    virtual std::unique_ptr<ObjectiveCallback> CreateCallback();
    // Called with an event of the same type code; true when the event changed
    // this objective.
    virtual bool Evaluate(const Objective& event) = 0;
    // Reads the base tags, all optional, then the class's own.
    virtual bool Load(XMLDocument* xml);
    // Writes "type" and "fullfilled", then the class's own tags.
    virtual bool Save(XMLDocument* xml);
    // The text shown in the quest list; the base gives the text key itself.
    virtual WString GetDisplayString() const;
    // Called once by the creator right after a successful Load.
    virtual void OnLoaded(XMLDocument* xml);
    // Read and write the class's parameter table; classes with more to do
    // override them around the table.
    virtual bool LoadParameters(XMLDocument* xml);
    virtual bool SaveParameters(XMLDocument* xml);

    int32_t GetTypeCode() const { return m_typeCode; }
    int32_t GetOwnCode() const { return m_ownCode; }
    // The location load of a saved game writes the saved state back.
    // A saved start time (game-clock tick); only timed objectives keep it.
    virtual void SetCreationTime(int64_t /*tick*/) {}
    void SetFulfilled(bool fulfilled) { m_bFullfilled = fulfilled; }
    const WString& GetTextKey() const { return m_sText; }

protected:
    // The objective's own icon, else the record's of the name given; false,
    // and both untouched, with neither.
    bool GetIconOrRecord(WString& name, WString& folder, const WString& recordName,
                         const WString& recordFolder) const;
    // Fulfils the objective when the event is a T that matches; true then.
    template <typename T, typename Match> bool FulfilOnEvent(const Objective& event, Match matches)
    {
        const auto* same = dynamic_cast<const T*>(&event);
        if (!same || !matches(*same))
        {
            return false;
        }
        m_bFullfilled = true;
        return true;
    }
    // Objective::Load and Objective::Save with their failure logged, for the classes that read
    // and write tags of their own besides the parameter table.
    bool LoadBaseLogged(XMLDocument* xml);
    bool SaveBaseLogged(XMLDocument* xml);
    // The class's parameters in the order a save writes them; none in the base.
    virtual QuestParameters Parameters() { return {}; }

    // Type code and own code both set to code.
    explicit Objective(int32_t code);

    // With once the stored state, which a post fulfils for good; else the check's result,
    // stored.
    template <typename Check> bool StoredOrChecked(bool once, Check check)
    {
        if (!once)
        {
            m_bFullfilled = check();
        }
        return m_bFullfilled;
    }

    // The same name for the same base name on one objective, a new one on
    // every other objective: base name plus a process-wide counter.
    String GetUniqueCallbackName(std::string_view baseName);

    // The code under which the handler is registered and events of the class travel.
    int32_t m_typeCode;
    // The keyword code the objective is saved under: differs from the type
    // code for classes that listen to day or month changes.
    int32_t m_ownCode;
    bool m_bFullfilled = false;
    WString m_sText;
    String m_sIconName;
    String m_sIconFolder;

private:
    std::map<String, String, std::less<>> m_callbackNames;
};
