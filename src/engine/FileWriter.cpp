/*
 * Runs file work from one queue, either on its own thread or when RunPending is called, and
 * reports the results on whichever thread calls Deliver. A job goes from Post through RunOne into
 * finished_ if it has callbacks, and waits there until its data is stored. One mutex guards the
 * queue and the finished list and is released while work or callbacks run.
 */
#include "engine/FileWriter.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/DataFlush.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

FileWriter::FileWriter(Mode mode) : mode_(mode) {
  if (mode_ == Mode::Thread) thread_ = std::thread([this] { Loop(); });
}

FileWriter::~FileWriter() {
  if (mode_ == Mode::Thread) {
    {
      // Set under the mutex so that Loop cannot check stop_ and then miss the wake-up.
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  } else {
    RunPending();
  }
}

// A queued job with the same key is dropped and its callbacks move to the new one: two writes to
// one path waiting together become one write of the later text, and both callbacks get its result.
// A job already running has left the queue and is not replaced.
void FileWriter::Post(Work work, Done done, std::string key) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Job job{std::move(work), {}, std::move(key)};
    if (!job.key.empty()) {
      for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (it->key != job.key) continue;
        job.dones = std::move(it->dones);
        queue_.erase(it);
        break;
      }
    }
    if (done) job.dones.push_back(std::move(done));
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void FileWriter::Write(const std::string& path, std::string text, int keepVersions, Done done) {
  Post(
      [path, text = std::move(text), keepVersions] {
        if (keepVersions > 0 && FileExists(path) && !KeepVersion(path, keepVersions))
          Log::Warning("no earlier version of " + path + " kept for this save");
        return WriteFileAtomic(path, text);
      },
      std::move(done), path);
}

// No key is passed, since replacing a queued append would lose its lines.
void FileWriter::AppendLines(const std::string& path, std::string text, Done done) {
  Post([path, text = std::move(text)] { return AppendLinesSynced(path, text); }, std::move(done));
}

// Expects the lock held and returns with it held. While the work runs unlocked, running_ keeps
// Waiting and WaitIdle aware of the job that has left the queue.
void FileWriter::RunOne(std::unique_lock<std::mutex>& lock) {
  Job job = std::move(queue_.front());
  queue_.pop_front();
  running_ = true;
  lock.unlock();
  bool ok = false;
  try {
    ok = job.work ? job.work() : true;
  } catch (const std::exception& e) {
    Log::Error(std::string("a save failed: ") + e.what());
  }
  lock.lock();
  running_ = false;
  if (!job.dones.empty()) finished_.push_back({std::move(job.dones), ok, FlushData()});
}

void FileWriter::Loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    // Everything queued is written before the thread ends.
    if (queue_.empty()) return;
    RunOne(lock);
    if (queue_.empty()) idle_.notify_all();
  }
}

void FileWriter::RunPending() {
  if (mode_ != Mode::AfterFrame) return;
  std::unique_lock<std::mutex> lock(mutex_);
  while (!queue_.empty()) RunOne(lock);
}

int FileWriter::Deliver() {
  std::vector<Finished> done;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // In order, each once it is stored: a save is not told done before it would survive.
    auto ready = std::find_if(finished_.begin(), finished_.end(),
                              [](const Finished& f) { return !f.stored->done; });
    done.assign(std::make_move_iterator(finished_.begin()), std::make_move_iterator(ready));
    finished_.erase(finished_.begin(), ready);
  }
  int n = 0;
  // Called without the lock, because a callback may Post, which takes the same mutex.
  for (Finished& f : done)
    for (Done& d : f.dones) {
      // A copy to lasting storage that failed is a failed save.
      d(f.ok && f.stored->ok);
      ++n;
    }
  return n;
}

void FileWriter::WaitIdle() {
  if (mode_ == Mode::AfterFrame) {
    RunPending();
  } else {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !running_; });
  }
}

void FileWriter::Flush() {
  WaitIdle();
  // A done may queue more (a retry, the next step): those are finished too.
  while (Deliver() > 0 && Waiting() > 0) Flush();
}

// Finished jobs whose callbacks have not run yet are not counted.
size_t FileWriter::Waiting() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size() + (running_ ? 1 : 0);
}

}  // namespace engine
