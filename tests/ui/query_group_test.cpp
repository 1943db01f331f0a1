/*
 * Checks how a QueryGroup sums up several queries as one state: loading, value, emptiness and
 * first error. FakeQuery objects play the queries, and Members builds a list of them from short
 * descriptions, with null for a query not made yet. The tests hand that list to a group and
 * compare its answers, then watch its changed signal as members change, are replaced or are
 * destroyed. Setting a fake's fields signals nothing, so a test that needs the signal emits it by
 * hand.
 */
#include "ui/query_group.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A member whose state the test sets by hand.
class FakeQuery : public QueryState
{
public:
    bool isLoading = false;
    bool answered = false;
    bool isEmpty = false;
    ErrorInfo failure;
    int asked = 0;

    bool loading() const override { return isLoading; }
    bool hasValue() const override { return answered; }
    bool empty() const override { return answered && isEmpty; }
    ErrorInfo error() const override { return failure; }
    // Keeps the old answer and failure while loading again, and signals after the state is set, so
    // a listener reads the new one.
    void refresh() override
    {
        ++asked;
        isLoading = true;
        Q_EMIT changed();
    }
};

// What one member is: loading before its first answer, answered (with or
// without something to show), failed.
enum class Member { Loading, Full, Empty, Failed, FailedWithValue, Missing };

// Owns the fakes and lists them for the group. A missing member takes a place in states but none
// in fakes, so positions in the two differ after it. Each fake has its own allocation, so the
// borrowed pointers stay good while fakes grows.
struct Members
{
    std::vector<std::unique_ptr<FakeQuery>> fakes;
    QList<QueryState *> states;

    explicit Members(std::initializer_list<Member> members)
    {
        int index = 0;
        for (Member member : members) {
            if (member == Member::Missing) {
                states.append(nullptr);
                continue;
            }
            auto fake = std::make_unique<FakeQuery>();
            fake->isLoading = member == Member::Loading;
            fake->answered
                = member == Member::Full || member == Member::Empty || member == Member::FailedWithValue;
            fake->isEmpty = member == Member::Empty;
            // The number counts the fakes made before this one: in {Loading, Failed} the second is
            // "failure 1". That lets a case tell which of several failures the group shows.
            if (member == Member::Failed || member == Member::FailedWithValue)
                fake->failure = ErrorInfo(FailureKind::ServerMessage, u"failure %1"_s.arg(index));
            states.append(fake.get());
            fakes.push_back(std::move(fake));
            ++index;
        }
    }
};

TEST(QueryGroup, LoadsWhileAnyLoadsShowsTheFirstFailureAndIsEmptyByItsRule)
{
    using enum Member;
    using Rule = QueryGroup::EmptyRule;
    struct Case
    {
        const char *name;
        // The braced lists live as long as the cases array because they are written in its
        // initializer; a list returned from a helper would dangle.
        std::initializer_list<Member> members;
        Rule rule;
        bool loading;
        bool hasValue;
        bool empty;
        QString error;
    };
    // A group has a value once it has members and each of them has one, so a failed member blocks
    // it unless it kept an earlier value. Emptiness waits for that too, whatever the rule.
    const Case cases[] = {
        {"all answered", {Full, Full}, Rule::AllEmpty, false, true, false, {}},
        {"one still loading", {Full, Loading}, Rule::AllEmpty, true, false, false, {}},
        {"one not made yet", {Full, Missing}, Rule::AllEmpty, true, false, false, {}},
        {"a failure beside a loading one", {Loading, Failed}, Rule::AllEmpty, true, false, false,
            u"failure 1"_s},
        {"the first failure in the list", {Full, Failed, Failed}, Rule::AllEmpty, false, false, false,
            u"failure 1"_s},
        {"a failed refresh keeps its value", {FailedWithValue, Full}, Rule::AllEmpty, false, true, false,
            u"failure 0"_s},
        {"all empty, all must be", {Empty, Empty}, Rule::AllEmpty, false, true, true, {}},
        {"one empty, all must be", {Empty, Full}, Rule::AllEmpty, false, true, false, {}},
        {"one empty, any is enough", {Full, Empty}, Rule::AnyEmpty, false, true, true, {}},
        {"none empty, any is enough", {Full, Full}, Rule::AnyEmpty, false, true, false, {}},
        {"the first empty", {Empty, Full}, Rule::FirstEmpty, false, true, true, {}},
        {"only a later one empty", {Full, Empty}, Rule::FirstEmpty, false, true, false, {}},
        {"never empty", {Empty, Empty}, Rule::NeverEmpty, false, true, false, {}},
        {"empty only once all answered", {Empty, Loading}, Rule::AnyEmpty, true, false, false, {}},
        {"no members yet", {}, Rule::AllEmpty, true, false, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Members members(c.members);
        QueryGroup group;
        group.setEmptyWhen(c.rule);
        group.setQueries(members.states);
        EXPECT_EQ(group.loading(), c.loading);
        EXPECT_EQ(group.hasValue(), c.hasValue);
        EXPECT_EQ(group.empty(), c.empty);
        // A case without an error text expects no failure at all.
        EXPECT_EQ(group.error().failed(), !c.error.isEmpty());
        EXPECT_EQ(group.error().message(), c.error);
    }
}

TEST(QueryGroup, TryAgainAsksEveryMemberAgain)
{
    using enum Member;
    Members members{Failed, Full, Missing, Loading};
    QueryGroup group;
    group.setQueries(members.states);
    group.refresh();
    // The member that is already loading is asked as well, once like the others; the null one must
    // simply be passed over.
    for (const auto &fake : members.fakes)
        EXPECT_EQ(fake->asked, 1);
    EXPECT_TRUE(group.loading());
}

TEST(QueryGroup, SaysChangedWhenAMemberChangesOrGoesAndForgetsOldMembers)
{
    using enum Member;
    Members first{Loading};
    Members second{Loading};
    QueryGroup group;
    QSignalSpy changed(&group, &QueryState::changed);
    group.setQueries(first.states);
    // Setting the list may signal by itself, so the count starts after it.
    changed.clear();

    first.fakes[0]->isLoading = false;
    first.fakes[0]->answered = true;
    Q_EMIT first.fakes[0]->changed();
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(group.hasValue());

    group.setQueries(second.states);
    changed.clear();
    Q_EMIT first.fakes[0]->changed();
    EXPECT_EQ(changed.size(), 0);
    EXPECT_FALSE(group.hasValue());

    // A member released counts as not there: the group loads again.
    second.fakes[0]->answered = true;
    second.fakes[0]->isLoading = false;
    second.fakes.clear();
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(group.loading());
    EXPECT_FALSE(group.hasValue());
}

} // namespace
