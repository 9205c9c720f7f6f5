/*
 * Checks which records are accepted as attachments of an object and whether the passed reference
 * holds the record afterwards. The test class adds the attachment folder to the shared data
 * service the first time it is constructed. Each test then makes one object, gives it flags or
 * variables, and asks the subordinator about record names.
 */
#include "ManagedObjects.h"
#include "objects/DataRef.h"
#include "objects/links/ObjectSubordinator.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

namespace {
// Adds the attachment records (folder "fences") to the fixture records.
void UseAttachmentRecords()
{
    UseFixtureRecords();
    // The static initialiser runs once per process, so later tests do not add the same roots
    // again. Its result is kept, so a failed Init fails each later test as well.
    static const bool added = [] {
        namespace fs = std::filesystem;
        DataImpl& data = DATA();
        data.SetObjectFactory(&GameObject::MakeRecordObject);
        const fs::path module(platform::ToHostPath(data.GetModuleFolder()));
        const fs::path records = fs::path(TOLVENAR_TEST_DATA) / "attachments";
        const WString root(platform::FromHostPath(fs::relative(records, module).string()));
        data.AddDataRoot(root);
        data.AddTypeRoot(root);
        return data.Init(u".");
    }();
    ASSERT_TRUE(added);
}

class AttachmentRecordsTest : public ManagedObjectsTest
{
protected:
    // The assertion sits in a helper function because a fatal gtest assertion returns from a void
    // function, which a constructor does not allow.
    AttachmentRecordsTest() { UseAttachmentRecords(); }

    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
};
} // namespace

TEST_F(AttachmentRecordsTest, RecordsThatFitAFence)
{
    const GameObjectPtr fence = Make(u"fence_wood_f", u"fences");
    SetFlags(fence, {"fence"});
    struct Case
    {
        const char16_t* record;
        bool fits;
        // This is independent of fits: the lamp is refused but its record stays in the reference,
        // while the jamb piece is refused with the reference empty.
        bool referenced; // the reference holds the record afterwards
    };
    const Case cases[] = {
        {u"fence_wood_paint", true, true},     // fence rule, a texture layer
        {u"fence_wood_lamp", false, true},     // fence rule admits only layers
        {u"fence_wood_jpaint", false, false},  // jamb pieces are not for fences
        {u"fence_wood_f_post", true, true},    // the record-name prefix
        {u"fence_wood_f_plain", false, true},  // no attachment settings
        {u"fence_wood_f_ghost", false, false}, // no such record
        {u"stone_moss", false, false},         // neither rule
    };
    for (const Case& c : cases)
    {
        // A fresh reference for each case keeps a record left by the previous case from passing as
        // this one's result.
        DataRef record;
        const std::string name(c.record, c.record + std::char_traits<char16_t>::length(c.record));
        EXPECT_EQ(subordinator.IsAttachmentFor(fence, u"fences", c.record, record), c.fits) << name;
        EXPECT_EQ(bool(record.GetObject()), c.referenced) << name;
    }
    DataRef record;
    EXPECT_FALSE(subordinator.IsAttachmentFor(fence, u"fences", u"", record));
    EXPECT_FALSE(subordinator.IsAttachmentFor(GameObjectPtr(), u"fences", u"stone_moss", record));
}

TEST_F(AttachmentRecordsTest, OtherFoldersMustBeListed)
{
    const GameObjectPtr wall = Make(u"stone", u"walls");
    DataRef record;
    EXPECT_FALSE(subordinator.IsAttachmentFor(wall, u"fences", u"stone_moss", record));
    // The same question that was refused above now succeeds, so the variable is read at the time
    // of the call and not when the wall is made.
    wall->AddVariable<STDvector<String>>("additionalattachmentfolderlist", {"Fences", "fences"});
    EXPECT_TRUE(subordinator.IsAttachmentFor(wall, u"fences", u"stone_moss", record));
    EXPECT_TRUE(record.GetObject());
}
