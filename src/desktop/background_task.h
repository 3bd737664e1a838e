// One way to run work off the GUI thread: a job runs on a thread of its own, its progress is
// shown from a timer on the GUI thread, and its answer is delivered there once it is done. A
// cancelled job is asked to stop and forgotten: its answer, when it comes, is dropped, so the
// window that waited for it can go at once.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

class QTimer;

class BackgroundTask : public QObject {
  Q_OBJECT
 public:
  // What a job sees: whether it should stop, and where it counts its progress.
  struct Control {
    std::atomic<bool> cancel{false};
    std::atomic<std::uint64_t> count{0};
  };
  // The job runs on the worker thread and returns what `deliver` then runs on the GUI thread.
  // An exception the job lets out is delivered as `failed` with its message instead.
  using Job = std::function<std::function<void()>(Control&)>;

  explicit BackgroundTask(QObject* parent = nullptr);
  ~BackgroundTask() override;  // asks a running job to stop and waits for it

  // Starts `job` unless one runs already (false then). A job cancelled before is waited for first:
  // it was asked to stop, so that is a moment.
  bool start(Job job);
  // Asks the running job to stop; nothing it answers is delivered.
  void cancel();
  // Asks the running job to stop and still delivers what it answers: a search ended for time.
  void stop();
  bool running() const { return current_ != nullptr; }
  double seconds() const { return clock_.isValid() ? clock_.elapsed() / 1000.0 : 0.0; }

 signals:
  // Every 100 ms while a job runs: its count and the seconds since it started.
  void progress(std::uint64_t count, double seconds);
  // A job let an exception out: what it said.
  void failed(const QString& message);

 private:
  void finish(const std::shared_ptr<Control>& control, const std::function<void()>& deliver);
  void join();

  std::jthread thread_;
  std::shared_ptr<Control> current_;  // the running job's control; null when none runs
  QTimer* timer_;
  QElapsedTimer clock_;
};
