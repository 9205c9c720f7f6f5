/*
 * Checks when a visitor decides to leave and what it then writes into the guest book. Leaving
 * follows either from too many low values in the satisfaction history or from the end of the
 * planned visit. The tests shape the history and visit time, call EvaluateLeaving with 0.5 as the
 * limit for low values, and read the book's parallel blog lists.
 */
#include "actors/visitor/VisitorLeaving.h"

#include "actors/visitor/VisitorFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class VisitorLeavingTest : public VisitorFixture
{
protected:
    static GameObjectPtr MakeGuestBook()
    {
        // Built by hand because MakeObject gives its objects the record "thing", while this one
        // needs its own record and folder.
        GameObjectPtr book(new GameObject(u"guestbook", u"misc"));
        book->id = 900;
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(book));
        AddBlog(*book);
        return book;
    }

    // A visitor whose history holds low values (0.1) and high ones (0.9), oldest first.
    static GameObjectPtr MakeLeaver(uint32_t id, size_t high, size_t low)
    {
        GameObjectPtr visitor = MakeVisitor(id, {{NEED_EAT, 1.0f}});
        STDvector<float>& history = visitor->GetVariable<STDvector<float>>(LISTSATISFACTION);
        // The low values are appended after the high ones and are therefore the newest.
        history.assign(high, 0.9f);
        history.insert(history.end(), low, 0.1f);
        return visitor;
    }
};

TEST_F(VisitorLeavingTest, MostOfTheLastTwentyValuesLowMakeTheVisitorLeave)
{
    struct Case
    {
        size_t high;
        size_t low;
        bool leaves;
    };
    // Only the newest 20 count: 30 high values before them change nothing.
    const Case cases[] = {
        {4, 16, true}, {5, 15, false}, {30, 16, true}, {0, 10, false}, {0, 0, false}};
    uint32_t id = 40;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.high) + " high, " + std::to_string(c.low) + " low");
        EXPECT_EQ(EvaluateLeaving(MakeLeaver(++id, c.high, c.low), 0.5f), c.leaves);
    }
}

TEST_F(VisitorLeavingTest, TheVisitEndsUnlessTheVisitorRides)
{
    // The empty history rules out leaving because of low values, so only the visit time can
    // decide. One day is 100 ticks, and reaching it exactly already ends the visit.
    GameObjectPtr visitor = MakeLeaver(50, 0, 0);
    visitor->AddVariable<int32_t>("durationvisit", 1);
    visitor->AddVariable<int64_t>("visittime", kTicksPerDay);
    EXPECT_TRUE(EvaluateLeaving(visitor, 0.5f));

    GameObjectPtr vehicle = MakeObject(51);
    vehicle->AddVariable<bool>("vehicle", true);
    // The vehicle as interactor is the only change before the second call, and it is enough to put
    // off leaving although the time is up.
    visitor->GetVariable<uint32_t>(INTERACTORID) = 51;
    EXPECT_FALSE(EvaluateLeaving(visitor, 0.5f));
}

TEST_F(VisitorLeavingTest, TheGuestBookGetsTheFirstComplaintAndTheNewerHalfMean)
{
    GameObjectPtr book = MakeGuestBook();
    GameObjectPtr visitor = MakeLeaver(52, 0, 0);
    visitor->AddVariable<int32_t>("durationvisit", 1);
    visitor->AddVariable<int64_t>("visittime", kTicksPerDay);
    visitor->AddVariable<uint32_t>("attractivenesslevel", 3);
    visitor->AddVariable<float>("satplants", 0.2f);
    visitor->AddVariable<float>("satdiversitydrink", 0.5f);
    // For an odd count the middle value belongs to the newer half: (0.3 + 0.6 + 0.9) / 3 = 0.6.
    // The mean of all five would be 0.36.
    visitor->GetVariable<STDvector<float>>(LISTSATISFACTION) = {0.0f, 0.0f, 0.3f, 0.6f, 0.9f};
    ASSERT_TRUE(EvaluateLeaving(visitor, 0.5f));
    EXPECT_EQ(book->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST),
              STDvector<String>{String("plants")});
    EXPECT_EQ(book->GetVariable<STDvector<WString>>(BLOGAUTHORLIST), STDvector<WString>{u"Ada"});
    ASSERT_EQ(book->GetVariable<STDvector<float>>(BLOGSATISFACTIONLIST).size(), 1u);
    EXPECT_FLOAT_EQ(book->GetVariable<STDvector<float>>(BLOGSATISFACTIONLIST)[0], 0.6f);
    EXPECT_EQ(book->GetVariable<STDvector<uint32_t>>(BLOGLEVELLIST), STDvector<uint32_t>{3});
}

TEST_F(VisitorLeavingTest, AContentVisitorCommentsOnSomething)
{
    GameObjectPtr book = MakeGuestBook();
    for (uint32_t id = 60; id < 80; ++id)
    {
        GameObjectPtr visitor = MakeLeaver(id, 20, 0);
        visitor->AddVariable<int32_t>("durationvisit", 1);
        visitor->AddVariable<int64_t>("visittime", kTicksPerDay);
        visitor->AddVariable<float>("satdiversityride", 1.0f);
        visitor->AddVariable<float>("satdecoration", 0.8f);
        ASSERT_TRUE(EvaluateLeaving(visitor, 0.5f));
    }
    for (const String& label : book->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST))
    {
        // Which praise is written is not fixed, so any of the four labels is accepted. The waiting
        // time may be praised although the test sets no rating for it.
        EXPECT_TRUE(label == "waittime_ok" || label == "decoration_ok" ||
                    label == "diversityride_ok" || label == "eat_ok")
            << label;
    }
}

TEST_F(VisitorLeavingTest, WithoutAnOpenGuestBookNothingIsWritten)
{
    GameObjectPtr book = MakeGuestBook();
    book->GetVariable<bool>(BLOG) = false;
    // Twenty low values make the visitor leave, and it must do so even though the closed book
    // takes no entry.
    GameObjectPtr visitor = MakeLeaver(81, 0, 20);
    EXPECT_TRUE(EvaluateLeaving(visitor, 0.5f));
    EXPECT_TRUE(book->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST).empty());
}
} // namespace
