#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "files/file_name.h"
#include "files/point_set.h"

namespace telvor {

// The folder of the windows' autosaves: $XDG_STATE_HOME/telvor, or ~/.local/state/telvor when
// the variable is unset, empty or no absolute path.
QString AutosaveFolder();

// The unsaved work of one window, kept as a point-set file of its own (autosave-PID-N.tvr) in a
// folder, so that a crash, a killed process or a power cut loses none of it.
//
// The window holds a lock on a file beside it (autosave-PID-N.lock) for as long as it lives.
// The system lets go of the lock when the process ends in any way, so an autosave whose lock is
// free was left by a window that did not end in order; a window that ends in order removes both.
//
// The files are written on a thread of their own, so that a slow disk never holds up the window.
// Requests made while a write runs are merged: only the newest is carried out. A failed write
// calls `onNewFailure` on that thread when its failure is news (see takeNewFailure).
class Autosave {
  public:
    explicit Autosave(QString folder = AutosaveFolder(), std::function<void()> onNewFailure = {});
    ~Autosave();  // the window ends in order: the autosave and its lock go
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    // Returns at once; the file follows through WriteFileSafely.
    void write(const PointSet& set);
    // Returns at once; a write still waiting is dropped.
    void remove();
    // Returns once every request made so far has been carried out.
    void wait();

    // The newest autosave left by a window that did not end in order, taken over as this one's
    // own file: its lock is held from now on, so no other window offers it too, and the next
    // write replaces it. Nothing when there is none, or once this autosave has a file.
    std::optional<FileName> takeOverLeftWork();
    // The left work taken over goes back as it was found, its file kept and its lock free, for
    // a later start to offer again; this autosave makes a file of its own at its next write.
    void giveBackLeftWork();

    // The message of a write that failed, once: the same failure again is no news until a write
    // has succeeded.
    std::optional<std::string> takeNewFailure();

  private:
    enum class Request { None, Write, Remove, Stop };

    void ask(Request request, QByteArray contents = {});
    void serve();
    void carryOut(Request request, const QByteArray& contents);
    void writeFile(const QByteArray& contents);
    void claimOwnFile();
    QByteArray baseName() const;
    void removeFiles(bool withLock);

    const QByteArray folder_;
    const std::function<void()> onNewFailure_;
    int number_;       // the N of the name the window tries first
    QByteArray base_;  // the file's name without its extension, once it has one
    int lockFd_ = -1;

    std::mutex mutex_;
    std::condition_variable changed_;
    Request request_ = Request::None;
    QByteArray contents_;
    bool busy_ = false;
    std::optional<std::string> lastFailure_;
    std::optional<std::string> newFailure_;
    std::thread writer_;
};

}  // namespace telvor
