// A job on a worker thread, its progress on a timer, its answer queued to the GUI thread.
#include "desktop/background_task.h"

#include <QMetaObject>
#include <QTimer>
#include <utility>

#include "desktop/failure_text.h"

BackgroundTask::BackgroundTask(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, [this] {
    if (current_) emit progress(current_->count.load(), seconds());
  });
}

BackgroundTask::~BackgroundTask() {
  cancel();
  join();
}

void BackgroundTask::join() {
  if (thread_.joinable()) thread_.join();
}

bool BackgroundTask::start(Job job) {
  if (current_) return false;
  join();  // a job cancelled before, already asked to stop
  auto control = std::make_shared<Control>();
  current_ = control;
  clock_.start();
  timer_->start();
  thread_ = std::jthread([this, control, job = std::move(job)] {
    std::function<void()> deliver;
    try {
      deliver = job(*control);
    } catch (...) {
      deliver = [this, message = currentFailure()] { emit failed(message); };
    }
    // Queued to this object's thread; dropped with the object should it go first.
    QMetaObject::invokeMethod(
        this, [this, control, deliver] { finish(control, deliver); }, Qt::QueuedConnection);
  });
  return true;
}

void BackgroundTask::cancel() {
  if (!current_) return;
  current_->cancel = true;
  current_ = nullptr;
  timer_->stop();
}

void BackgroundTask::stop() {
  if (current_) current_->cancel = true;
}

void BackgroundTask::finish(const std::shared_ptr<Control>& control,
                            const std::function<void()>& deliver) {
  if (control != current_) return;  // cancelled: nobody waits for it any more
  current_ = nullptr;
  timer_->stop();
  join();
  if (deliver) deliver();
}
