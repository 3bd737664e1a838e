// The one way windows run work off the GUI thread: answers arrive on the GUI thread, a failure
// arrives as a message, a cancelled job's answer never arrives, a stopped one's does.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "desktop/background_task.h"

namespace {

using Control = BackgroundTask::Control;

// Runs the event loop until `done` or a generous guard (a fault fails instead of hanging).
template <typename Done>
void spinUntil(Done done) {
  QElapsedTimer guard;
  guard.start();
  while (!done() && guard.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A job that works until it is asked to stop, counting, then answers how it ended.
BackgroundTask::Job untilAsked(std::atomic<bool>& ran, QString& answer) {
  return [&ran, &answer](Control& control) -> std::function<void()> {
    ran = true;
    while (!control.cancel) {
      ++control.count;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return [&answer] { answer = QStringLiteral("stopped"); };
  };
}

enum class End { Answer, Throw, Cancel, Stop };

struct Case {
  const char* name;
  End end;
  QString answer;   // what was delivered; empty for nothing
  QString failure;  // what `failed` said; empty for nothing
};

class TaskEnds : public ::testing::TestWithParam<Case> {};

TEST_P(TaskEnds, DeliverWhatTheyShouldOnTheGuiThread) {
  const Case& c = GetParam();
  QString answer, failure;
  QThread* deliveredOn = nullptr;
  std::atomic<bool> ran{false};
  std::uint64_t lastCount = 0;
  {
    BackgroundTask task;
    QObject::connect(&task, &BackgroundTask::failed, [&](const QString& m) { failure = m; });
    QObject::connect(&task, &BackgroundTask::progress,
                     [&](std::uint64_t count, double) { lastCount = count; });
    BackgroundTask::Job job;
    switch (c.end) {
      case End::Answer:
        job = [&](Control&) -> std::function<void()> {
          return [&] {
            answer = QStringLiteral("done");
            deliveredOn = QThread::currentThread();
          };
        };
        break;
      case End::Throw:
        job = [](Control&) -> std::function<void()> { throw std::runtime_error("no room"); };
        break;
      case End::Cancel:
      case End::Stop:
        job = untilAsked(ran, answer);
        break;
    }
    ASSERT_TRUE(task.start(job));
    EXPECT_FALSE(task.start(job)) << "one job at a time";
    if (c.end == End::Cancel || c.end == End::Stop) {
      spinUntil([&] { return lastCount > 0; });  // progress is shown while it works
      EXPECT_GT(lastCount, 0u);
      c.end == End::Cancel ? task.cancel() : task.stop();
    }
    spinUntil([&] { return !task.running(); });
    EXPECT_FALSE(task.running());
    // Whatever is still queued has its chance before the task goes.
    QApplication::processEvents(QEventLoop::AllEvents, 100);
  }
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(failure, c.failure);
  if (c.end == End::Answer) {
    EXPECT_EQ(deliveredOn, QApplication::instance()->thread());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TaskEnds,
    ::testing::Values(Case{"answer", End::Answer, QStringLiteral("done"), QString()},
                      Case{"exception", End::Throw, QString(), QStringLiteral("no room")},
                      Case{"cancel", End::Cancel, QString(), QString()},
                      Case{"stop", End::Stop, QStringLiteral("stopped"), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// A task that goes while its job works asks the job to stop and waits for it: nothing runs on
// after it, and nothing is delivered to it.
TEST(BackgroundTask, GoingStopsTheJobAndWaitsForIt) {
  QString answer;
  std::atomic<bool> ran{false};
  {
    BackgroundTask task;
    ASSERT_TRUE(task.start(untilAsked(ran, answer)));
    spinUntil([&] { return ran.load(); });
  }
  QApplication::processEvents(QEventLoop::AllEvents, 100);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(answer.isEmpty());
}

}  // namespace
