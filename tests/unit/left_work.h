#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>

#include "files/autosave.h"

namespace telvor::testing {

// Leaves `set` in `folder` as a window leaves its work when its process is killed: a child
// process writes its autosave and is killed with SIGKILL before it can end in order. True when
// the child wrote and was killed so.
inline bool LeaveWorkAsAKilledWindow(const QString& folder, const PointSet& set) {
    const pid_t child = ::fork();
    if (child == 0) {
        Autosave autosave(folder);
        autosave.write(set);
        autosave.wait();
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

}  // namespace telvor::testing
