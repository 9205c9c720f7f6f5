#pragma once
// The base of every AI controller. One controller serves all game objects of
// its kind: it holds their ids and handles, reads its scheduling from the data
// record named like it in the folder "controller", and on each AI tick updates
// the objects whose turn it is. An object is due when (multiplicator × id)
// modulo the update interval equals the tick count modulo the interval, so
// each object is updated once per interval and the objects of a controller are
// spread over its ticks. Derived controllers override the virtual operations.
//
// Controllers are counted (AIControllerPtr) and held by the AI system, which
// names them and calls them. Main thread only.

#include "core/Strings.h"
#include "objects/DataRef.h"
#include "objects/GameObjectPtr.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

struct EventData;

class AIController
{
public:
    // Filled by the timed update: the short set counts the timed updates and
    // times each whole walk, the detailed set counts the object steps (updates
    // and timer messages) and spreads the same time over them.
    struct ProfileSet
    {
        uint32_t updateCount = 0;
        float timeValue = 0.0f;
        float totalTime = 0.0f;
        int32_t objectCount = 0;
    };

    struct Entry
    {
        uint32_t id;
        // Null once the object left: the entry is dropped at the next update.
        GameObjectPtr object;
    };
    // A place in the walk over the held objects: the mountable objects still
    // to come (walked from the last added), then the index into the others.
    struct Iterator
    {
        size_t frontLeft = 0;
        size_t back = 0;
    };

    static constexpr char16_t kConfigFolder[] = u"controller";

    AIController() = default;
    AIController(const AIController&) = delete;
    AIController& operator=(const AIController&) = delete;
    virtual ~AIController();

    void IncRefCount() { ++m_refCount; }
    // Deletes the controller when the count drops to 0 or below.
    void DecRefCount();
    int32_t GetRefCount() const { return m_refCount; }

    // Called once at registration, after the configuration is loaded.
    virtual bool Initialize() { return true; }
    virtual void Release() {}
    // Called after the object joined the lists.
    virtual bool AddObject(GameObjectPtr object);
    // Called before the object leaves the lists.
    virtual bool RemoveObject(GameObjectPtr object);
    // Called by the timer-event dispatch for every object held.
    virtual bool ObjectMessage(GameObjectPtr object, const EventData& event);
    virtual void ObjectHook(GameObjectPtr object);
    // The per-object work, on the object's ticks.
    virtual void Update(GameObjectPtr object);

    // Reads "basicupdateinterval", "interval" and "multiplicator" from the
    // record named like the controller; missing ones keep their values. An
    // interval below 1 is refused with a debug entry naming the record.
    bool LoadConfig();
    // Adds a registered object once; mountable objects go to the front.
    void AddObjectById(uint32_t id);
    // False when the id is not held.
    bool RemoveObjectById(uint32_t id);
    uint32_t GetObjectCount() const { return static_cast<uint32_t>(m_index.size()); }
    bool HoldsObject(uint32_t id) const;
    // The first object, the iterator left on the following entry; null when none.
    GameObjectPtr GetFirstObject(Iterator& iterator) const;
    // The object at the iterator, which moves on; null at the end.
    GameObjectPtr GetNextObject(Iterator& iterator) const;
    // Updates the objects whose phase is the current tick's and adds the
    // walk to both profile sets. An update may
    // remove its own object, no other. Objects added during the walk are
    // updated in it when they join the end (not mountable).
    void TimedUpdate();
    // Registers OnTimerEvent for the timer event under the controller's name.
    bool AddTimerCallback(uint16_t interval);
    // ObjectMessage for every held object that still exists, each counted as
    // a step of the detailed profile; true when one answered true.
    bool OnTimerEvent(const EventData& event);

    const String& GetName() const { return m_name; }
    void SetName(const String& name) { m_name = name; }
    int32_t GetUpdatePass() const { return m_updatePass; }
    void SetUpdatePass(int32_t pass) { m_updatePass = pass; }
    int32_t GetBasicUpdateInterval() const { return m_basicUpdateInterval; }
    int32_t GetUpdateInterval() const { return m_updateInterval; }
    int32_t GetMultiplicator() const { return m_multiplicator; }
    const DataRef& GetConfig() const { return m_config; }

    uint16_t timerLevel = 0;
    ProfileSet profile;
    ProfileSet detailedProfile;

protected:
    DataRef m_config;
    int32_t m_basicUpdateInterval = 0;
    int32_t m_updateInterval = 1;
    int32_t m_multiplicator = 1;

private:
    struct Place
    {
        bool front;
        uint32_t at;
    };
    using EntryList = std::vector<Entry>;

    // The held objects in walk order: the mountable ones first, the last
    // added leading, then the others in the order they joined. Before each
    // visit, ahead(entry, far) is called with the entry kLookAhead places
    // further on in its list (far) and with the one half as far, so that the
    // walk can ask for their memory early.
    template <typename Visit, typename Ahead> void ForEachHeld(Visit visit, Ahead ahead) const;
    static constexpr size_t kLookAhead = 4;
    // Drops the entries of objects that left, once they outnumber the held
    // ones. Only between walks: it moves entries, which iterators index.
    void DropLeftEntries();

    int32_t m_refCount = 0;
    // Contiguous, so that the update walk over thousands of objects reads
    // memory in order; an object that leaves keeps its entry, emptied, until
    // DropLeftEntries, so that no walk sees entries move under it.
    EntryList m_front;
    EntryList m_back;
    size_t m_leftEntries = 0;
    // Where each held id stands, so that a park of thousands of objects
    // joins and leaves without a search per object.
    std::unordered_map<uint32_t, Place> m_index;
    String m_name;
    int32_t m_updatePass = 0;
    bool m_timerRegistered = false;
};

// The object's indication text (INDICATIONOBJECTVISUALISATION). False, and
// text unchanged, for a null handle or an object without the variable.
bool GetIndicationVisualisation(GameObjectPtr object, WString& text);
// Writes the text when the object has the variable; the handle must not be null.
bool SetIndicationVisualisation(GameObjectPtr object, const WString& text);
// The same for narrow text, converted into the variable's storage: the visitors' mood report
// writes an indication on every step.
bool SetIndicationVisualisation(GameObject& object, std::string_view text);
