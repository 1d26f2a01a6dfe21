/*
 * Covers how task continuations are ordered and how outcomes pass through them, then the
 * process-wide culture and the thread rules of events. Continuations are driven either by draining
 * the main-thread queue by hand or by the immediate scheduler, which runs them inside the call
 * that ends the task. Worker threads are joined before their effects are checked, so the tests
 * need no locks.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/system/Culture.h"
#include "platform/system/Event.h"
#include "platform/system/MainThread.h"
#include "platform/system/Task.h"

using namespace platform;

namespace {
// Clears the shared queue on both sides of each test, since leftover work may refer to locals of a
// test that has returned.
struct Drained : ::testing::Test {
    void SetUp() override { MainThread::Clear(); }
    void TearDown() override { MainThread::Clear(); }
};
}  // namespace

TEST_F(Drained, AMainThreadContinuationRunsInTheNextDrainAfterEarlierPosts) {
    std::vector<std::string> order;
    TaskCompletionSource<int> source;
    Task<int> next = source.GetTask().ContinueWith([&](const Task<int>& t) {
        order.push_back("continuation " + std::to_string(t.Result()));
        return t.Result() * 2;
    }, TaskScheduler::MainThread());
    // This runs ahead of the continuation although that was registered first: a continuation
    // enters the queue only when the task ends.
    MainThread::Post([&] { order.push_back("earlier post"); });
    std::thread worker([&] { source.TrySetResult(21); });
    // Joining here guarantees that the continuation is queued before the later post.
    worker.join();
    MainThread::Post([&] { order.push_back("later post"); });
    EXPECT_TRUE(order.empty());  // nothing runs before the drain
    EXPECT_FALSE(next.IsDone());
    MainThread::Drain();
    EXPECT_EQ(order, (std::vector<std::string>{"earlier post", "continuation 21", "later post"}));
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_EQ(next.Result(), 42);
    EXPECT_FALSE(source.TrySetResult(0));  // a task ends once

    // Continuing a task that has already ended posts at once, behind what is already queued.
    order.clear();
    MainThread::Post([&] { order.push_back("queued"); });
    // The returned task is dropped, yet the work still runs, because the queued function holds the
    // shared state itself.
    next.ContinueWith([&](const Task<int>&) { order.push_back("late continuation"); }, TaskScheduler::MainThread());
    MainThread::Drain();
    EXPECT_EQ(order, (std::vector<std::string>{"queued", "late continuation"}));
}

TEST_F(Drained, AFaultedOrCanceledTaskCarriesItsOutcomeIntoItsContinuations) {
    TaskCompletionSource<std::string> source;
    std::vector<std::string> seen;
    // The lambda returns nothing, so its task is a Task<bool>. It completes even though its
    // antecedent faulted, because only an exception from the lambda would fault it.
    Task<bool> after = source.GetTask().ContinueWith([&](const Task<std::string>& t) {
        EXPECT_TRUE(t.IsFaulted());
        seen = t.Errors();
    }, TaskScheduler::Immediate());
    source.TrySetFaulted({"no network", "timed out"});
    EXPECT_EQ(seen, (std::vector<std::string>{"no network", "timed out"}));
    EXPECT_TRUE(after.IsCompleted());

    auto canceled = Task<int>::FromResult(TaskResult<int>::Cancellation());
    EXPECT_TRUE(canceled.IsCanceled());
    // A continuation that throws faults its own task with the exception's text.
    Task<int> thrown = canceled.ContinueWith([](const Task<int>&) -> int { throw std::runtime_error("bad reply"); },
                                             TaskScheduler::Immediate());
    ASSERT_TRUE(thrown.IsFaulted());
    EXPECT_EQ(thrown.Errors(), std::vector<std::string>{"bad reply"});
    // A default-constructed task has no state to attach to, so ContinueWith throws to the caller
    // instead of returning a faulted task.
    EXPECT_THROW(Task<int>().ContinueWith([](const Task<int>&) {}, TaskScheduler::Immediate()), std::logic_error);
}

TEST(Culture, TheCurrentCultureIsOneForTheWholeProcess) {
    CultureInfo save = CultureInfo::Invariant();
    save.Name = "save";
    save.ShortDatePattern = "yyyy-MM-dd";
    CultureInfo::SetCurrent(save);
    std::string onWorker;
    std::thread worker([&] { onWorker = CultureInfo::Current().ShortDatePattern; });
    worker.join();
    EXPECT_EQ(onWorker, "yyyy-MM-dd");
    // Held as a reference, not a copy, so the check after the next SetCurrent shows that the older
    // object is left unchanged.
    const CultureInfo& held = CultureInfo::Current();
    CultureInfo other = save;
    other.ShortDatePattern = "dd.MM.yyyy";
    CultureInfo::SetCurrent(other);
    EXPECT_EQ(held.ShortDatePattern, "yyyy-MM-dd");  // a reference taken earlier stays valid
    EXPECT_EQ(CultureInfo::Current().ShortDatePattern, "dd.MM.yyyy");
    CultureInfo::ResetCurrent();
    EXPECT_EQ(CultureInfo::Current().Name, "");
}

#ifndef NDEBUG
TEST(EventDeathTest, AnEventRaisedOffTheMainThreadStopsADebugBuild) {
    // The threadsafe style runs the test binary afresh for the death check instead of only
    // forking, which suits a statement that starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Event<int> changed;
    // The statement dies in a child process, so this test goes on to the thread-safe event
    // afterwards.
    EXPECT_DEATH(
        {
            std::thread worker([&] { changed.Raise(1); });
            worker.join();
        },
        "raised off the main thread");
    ThreadSafeEvent<int> notified;
    int got = 0;
    notified.Subscribe([&](int v) { got = v; });
    std::thread worker([&] { notified.Raise(7); });  // a service's own notification may come from anywhere
    worker.join();
    EXPECT_EQ(got, 7);
}
#endif
