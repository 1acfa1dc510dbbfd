#include "files/autosave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <set>
#include <tuple>
#include <utility>

#include "files/safe_writing.h"
#include "state/errors.h"

namespace telvor {
namespace {

constexpr const char* kTail = ".tvr";
constexpr const char* kLockTail = ".lock";

// The folder and the folders above it that are missing, readable by the user alone, as the
// desktop's rules for the user's state ask. A failure shows when the files are made.
void makeFolder(const QByteArray& folder) {
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        ::mkdir((slash < 0 ? folder : folder.left(slash)).constData(), 0700);
        if (slash < 0) {
            return;
        }
    }
}

bool exists(const QByteArray& path) {
    struct stat status {};
    return ::stat(path.constData(), &status) == 0;
}

// The lock of an autosave, taken without waiting: -1 while another window holds it.
int takeLock(const QByteArray& base, int openFlags) {
    const int fd = ::open((base + kLockTail).constData(), O_RDWR | O_CLOEXEC | openFlags, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// The autosaves' names in `folder`, without their extensions.
std::set<QByteArray> autosavesIn(const QByteArray& folder) {
    std::set<QByteArray> bases;
    const QStringList names =
        QDir(QFile::decodeName(folder))
            .entryList({QStringLiteral("autosave-*.tvr"), QStringLiteral("autosave-*.lock")},
                       QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        bases.insert(folder + '/' + QFile::encodeName(name.left(name.lastIndexOf('.'))));
    }
    return bases;
}

// The windows of one process number their files.
int nextNumber() {
    static std::atomic<int> lastNumber{0};
    return ++lastNumber;
}

// A left autosave that this window holds the lock of.
struct LeftWork {
    QByteArray base;
    int lockFd = -1;
    std::tuple<time_t, long, QByteArray> age;  // when it was written; then the name decides
};

}  // namespace

QString AutosaveFolder() {
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    const QByteArray base = state.startsWith('/') ? state : qgetenv("HOME") + "/.local/state";
    return QFile::decodeName(base + "/telvor");
}

Autosave::Autosave(QString folder, std::function<void()> onNewFailure)
    : folder_(QFile::encodeName(folder)),
      onNewFailure_(std::move(onNewFailure)),
      number_(nextNumber()) {}

Autosave::~Autosave() {
    if (writer_.joinable()) {
        ask(Request::Stop);
        writer_.join();
    }
    removeFiles(true);
}

void Autosave::write(const PointSet& set) {
    ask(Request::Write, EncodePointSet(set));
}

void Autosave::remove() {
    ask(Request::Remove);
}

void Autosave::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return request_ == Request::None && !busy_; });
}

void Autosave::ask(Request request, QByteArray contents) {
    {
        const std::lock_guard lock(mutex_);
        request_ = request;
        contents_ = std::move(contents);
    }
    if (!writer_.joinable()) {
        writer_ = std::thread([this] { serve(); });
    }
    changed_.notify_all();
}

// The writer's loop: the newest request, carried out without holding the lock.
void Autosave::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return request_ != Request::None; });
        const Request request = std::exchange(request_, Request::None);
        if (request == Request::Stop) {
            return;
        }
        const QByteArray contents = std::exchange(contents_, QByteArray());
        busy_ = true;
        lock.unlock();
        std::optional<std::string> failure;
        try {
            carryOut(request, contents);
        } catch (const TelvorError& error) {
            failure = error.what();
        }
        lock.lock();
        busy_ = false;
        if (!failure) {
            lastFailure_.reset();
        } else if (failure != lastFailure_) {
            lastFailure_ = failure;
            newFailure_ = failure;
            if (onNewFailure_) {
                onNewFailure_();
            }
        }
        changed_.notify_all();
    }
}

void Autosave::carryOut(Request request, const QByteArray& contents) {
    if (request == Request::Write) {
        writeFile(contents);
    } else {
        removeFiles(false);
    }
}

void Autosave::writeFile(const QByteArray& contents) {
    if (lockFd_ < 0) {
        claimOwnFile();
    }
    WriteFileSafely(FileName::fromBytes(base_ + kTail), contents);
}

// A name that no autosave has, left or living: the lock file is made new, and a window that
// looks for left work at the same moment may take it first. A name stays the window's own while
// the folder cannot be written, so that the same failure has the same message.
void Autosave::claimOwnFile() {
    makeFolder(folder_);
    int error = EEXIST;  // when every name tried is taken
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray base = baseName();
        if (!exists(base + kTail)) {
            const int fd = takeLock(base, O_CREAT | O_EXCL);
            if (fd >= 0) {
                base_ = base;
                lockFd_ = fd;
                return;
            }
            if (errno != EEXIST && errno != EWOULDBLOCK) {
                error = errno;
                break;
            }
        }
        number_ = nextNumber();
    }
    throw CannotCreateFile(FileName::fromBytes(baseName() + kTail), error);
}

QByteArray Autosave::baseName() const {
    return folder_ + "/autosave-" + QByteArray::number(::getpid()) + '-' +
           QByteArray::number(number_);
}

void Autosave::removeFiles(bool withLock) {
    if (lockFd_ < 0) {
        return;
    }
    ::unlink((base_ + kTail).constData());
    if (withLock) {
        // Unlinked while still held: no other window can take the name's lock in between.
        ::unlink((base_ + kLockTail).constData());
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

std::optional<FileName> Autosave::takeOverLeftWork() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return request_ == Request::None && !busy_; });
    if (lockFd_ >= 0) {
        return std::nullopt;
    }
    std::optional<LeftWork> newest;
    for (const QByteArray& base : autosavesIn(folder_)) {
        const int fd = takeLock(base, O_CREAT);
        if (fd < 0) {
            continue;  // a living window's
        }
        struct stat status {};
        if (::stat((base + kTail).constData(), &status) != 0) {
            // A lock left without work: nothing to offer, and nobody else's.
            ::unlink((base + kLockTail).constData());
            ::close(fd);
            continue;
        }
        const LeftWork left{base, fd, {status.st_mtim.tv_sec, status.st_mtim.tv_nsec, base}};
        // The older one stays for a later start, its lock free again.
        if (!newest || left.age > newest->age) {
            if (newest) {
                ::close(newest->lockFd);
            }
            newest = left;
        } else {
            ::close(fd);
        }
    }
    if (!newest) {
        return std::nullopt;
    }
    base_ = newest->base;
    lockFd_ = newest->lockFd;
    return FileName::fromBytes(base_ + kTail);
}

void Autosave::giveBackLeftWork() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return request_ == Request::None && !busy_; });
    if (lockFd_ < 0) {
        return;
    }
    ::close(lockFd_);
    lockFd_ = -1;
    base_.clear();
}

std::optional<std::string> Autosave::takeNewFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(newFailure_, std::nullopt);
}

}  // namespace telvor
