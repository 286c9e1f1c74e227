#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct FlushState;

// Saves files off the frame. Jobs run one at a time in the order they came, on one writer
// thread; a job that waits under a key is replaced by a newer one of the same key (a burst of
// saves of one file costs one write, the newest). What each job did is told on the frame
// loop's thread at the next Deliver, so a failure can be said on screen. Without threads (the
// browser build) the jobs wait for RunPending, which the loop calls after the frame is shown.
class FileWriter {
 public:
  enum class Mode { Thread, AfterFrame };
#ifdef __EMSCRIPTEN__
  static constexpr Mode kDefaultMode = Mode::AfterFrame;
#else
  static constexpr Mode kDefaultMode = Mode::Thread;
#endif
  // Does the job's file work; false when it failed (logged by the job).
  using Work = std::function<bool()>;
  using Done = std::function<void(bool ok)>;

  explicit FileWriter(Mode mode = kDefaultMode);
  // Finishes every job that waits; their dones are dropped (their owners may be gone).
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  Mode GetMode() const {
    return mode_;
  }

  // Queues work. With a key, a job of that key still waiting is taken out and its done goes
  // with this one (told this job's result); this job goes to the end, after everything queued.
  void Post(Work work, Done done = {}, std::string key = {});
  // Replaces the file with the whole text, atomically (keeping `keepVersions` earlier files
  // first when more than 0). Keyed by the path.
  void Write(const std::string& path, std::string text, int keepVersions = 0, Done done = {});
  // Adds the text at the end of the file and syncs it; a file whose last line was cut short
  // gets a line break first. Never merged with other jobs.
  void AppendLines(const std::string& path, std::string text, Done done = {});

  // Calls the dones of finished jobs, oldest first, on the calling thread; how many.
  int Deliver();
  // Does the jobs that wait, in AfterFrame mode; nothing with a thread.
  void RunPending();
  // Waits until every queued job is done, then delivers.
  void Flush();
  // Waits until every queued job is done; their dones wait for the next Deliver.
  void WaitIdle();
  // Jobs queued and not yet done.
  size_t Waiting() const;

 private:
  struct Job {
    Work work;
    std::vector<Done> dones;
    std::string key;
  };
  struct Finished {
    std::vector<Done> dones;
    bool ok = false;
    // Told only once its files are in lasting storage (in the browser, copied to IndexedDB).
    std::shared_ptr<const FlushState> stored;
  };
  void Loop();
  void RunOne(std::unique_lock<std::mutex>& lock);

  const Mode mode_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  std::vector<Finished> finished_;
  bool running_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace engine
