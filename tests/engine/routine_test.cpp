/*
 * Drives routines on a node frame by frame and reads their order from the marks they append to a
 * shared trace. A routine runs up to its first wait as it is started, and goes on as frames are
 * stepped. The helper coroutines differ in what they await and in whether an inner routine is a
 * part of the outer one or stands alone. A comparison of the whole trace shows an extra, a missing
 * and a misplaced resume alike.
 */
#include "engine/routine.h"

#include <string>

#include "engine/log.h"
#include "support/engine_fixture.h"

namespace lumenwick {
namespace {

class RoutineTest : public EngineFixture {
 protected:
  Routine Tick(char mark, int times) {
    for (int i = 0; i < times; ++i) {
      trace += mark;
      co_await NextFrame();
    }
  }

  Routine After(Wait wait, char mark) {
    co_await wait;
    trace += mark;
  }

  // The inner routine is a part of this one, so a stop of this one ends both.
  Routine Nest() {
    co_await Tick('a', 2);
    trace += '.';
  }

  // The inner routine is started in its own right, so it outlives a stop of this one.
  Routine Join() {
    co_await host.StartRoutine(Tick('a', 2));
    trace += '.';
  }

  // It stops itself while it runs, so the code still gets as far as the await, which must not
  // leave it waiting for `other`.
  Routine QuitAndJoin(RoutineHandle other) {
    host.StopAllRoutines();
    co_await other;
  }

  Routine Do(std::function<void()> action) {
    co_await NextFrame();
    action();
    trace += '!';
    co_await NextFrame();
    trace += '?';
  }

  Node& host = root.Add<Node>();
  std::string trace;
};

TEST_F(RoutineTest, RunsAtOnceThenOnceAFrameInStartOrder) {
  const RoutineHandle first = host.StartRoutine(Tick('a', 2));
  host.StartRoutine(Tick('b', 3));
  EXPECT_EQ(trace, "ab");
  // The first frame adds "ab" and the second "b"; the third only lets the longer routine end.
  Step(5);
  EXPECT_EQ(trace, "ababb");
  EXPECT_FALSE(first.IsRunning());
  EXPECT_EQ(Engine::scheduler().count(), 0);
}

TEST_F(RoutineTest, EachWaitEndsAtItsOwnMoment) {
  Engine::clock().timeScale = 0;
  engine.BeginFrame(kFrameTime, {});
  host.StartRoutine(After(WaitForRealTime(0.1f), 'r'));
  host.StartRoutine(After(NextFrame(), 'n'));
  host.StartRoutine(After(EndOfFrame(), 'e'));
  // The wait for the next frame began in this frame, so this pass must not end it.
  engine.ResumeRoutines();
  EXPECT_EQ(trace, "");
  engine.EndFrame();
  EXPECT_EQ(trace, "e");
  Step(5);
  EXPECT_EQ(trace, "en");
  Step();
  EXPECT_EQ(trace, "enr");
}

TEST_F(RoutineTest, GoesOnInTheFrameInWhichTheAwaitedOneEnds) {
  for (const bool nested : {true, false}) {
    trace.clear();
    host.StartRoutine(nested ? Nest() : Join());
    Step(2);
    EXPECT_EQ(trace, "aa.");
  }
}

TEST_F(RoutineTest, StoppingTakesAPartAlongButNotAStartedRoutine) {
  host.StartRoutine(Nest()).Stop();
  Step(3);
  EXPECT_EQ(trace, "a");
  host.StartRoutine(Join()).Stop();
  Step(3);
  EXPECT_EQ(trace, "aaa");
}

TEST_F(RoutineTest, AnOldHandleCannotStopTheNextTenantOfItsFiber) {
  // With no turns to take it ends as it starts, which frees its fiber for the next routine.
  const RoutineHandle ended = host.StartRoutine(Tick('a', 0));
  host.StartRoutine(Tick('b', 2));
  ended.Stop();
  Step();
  EXPECT_EQ(trace, "bb");
}

TEST_F(RoutineTest, DiesWithItsObjectEvenFromInside) {
  // The routine that switches its host off still runs on to its next wait, so '!' is written and
  // '?' is not.
  host.StartRoutine(Do([this] { host.SetActive(false); }));
  host.StartRoutine(Tick('a', 9));
  Step(3);
  host.StartRoutine(Tick('b', 9));
  host.SetActive(true);
  Step(3);
  EXPECT_EQ(trace, "a!");
}

TEST_F(RoutineTest, ThoseStartedDuringAPassWaitForTheNext) {
  host.StartRoutine(Do([this] {
    for (int i = 0; i < 100; ++i) host.StartRoutine(After(WaitForRealTime(0), 'x'));
  }));
  Step();
  EXPECT_EQ(trace, "!");
  Step();
  EXPECT_EQ(trace, "!?" + std::string(100, 'x'));
}

TEST_F(RoutineTest, AStoppedOneLeavesNoClaimOnWhatItWouldHaveWaitedFor) {
  host.StartRoutine(QuitAndJoin(root.StartRoutine(Tick('a', 1))));
  // If the stopped routine left a claim, this one could be woken by it, long before its 60 seconds
  // are over.
  host.StartRoutine(After(WaitForRealTime(60), 'x'));
  Step(2);
  EXPECT_EQ(trace, "a");
}

TEST_F(RoutineTest, AnErrorEndsItAndReachesTheFrameLoop) {
  const RoutineHandle failing = host.StartRoutine(Do([] { throw FatalError("broken"); }));
  EXPECT_THROW(Step(), FatalError);
  EXPECT_FALSE(failing.IsRunning());
}

}  // namespace
}  // namespace lumenwick
