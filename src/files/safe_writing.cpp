#include "files/safe_writing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>

#include "files/message_text.h"
#include "files/system_reason.h"

namespace telvor {
namespace {

// Each step gives 0, or the error number of its failure.
int writeAll(int fd, const QByteArray& contents) {
    const char* next = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<std::size_t>(left));
        if (written > 0) {
            next += written;
            left -= written;
        } else if (written == 0) {
            return EIO;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// Closes the descriptor in every case; the first failure, the writing's or the closing's.
int closeAfter(int fd, int writeError) {
    const int closeError = ::close(fd) == 0 ? 0 : errno;
    return writeError != 0 ? writeError : closeError;
}

// A FIFO or a device belongs to whoever made it: it is written into as it is.
int writeInPlace(const QByteArray& path, const QByteArray& contents) {
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return fd < 0 ? errno : closeAfter(fd, writeAll(fd, contents));
}

// The file that a symbolic link points to, or the name itself when it names nothing yet.
QByteArray resolved(const QByteArray& path) {
    char* real = ::realpath(path.constData(), nullptr);
    if (real == nullptr) {
        return path;
    }
    QByteArray target(real);
    std::free(real);
    return target;
}

// A new file with a free name beside `target`. Created with the mode a new file gets, so that
// the user's umask applies; an existing file's own mode replaces it afterwards. -1 and errno
// set when none can be made.
int createBeside(const QByteArray& target, QByteArray& tempName) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

int replaceInOneStep(const QByteArray& path, const QByteArray& contents) {
    const QByteArray target = resolved(path);
    QByteArray tempName;
    const int fd = createBeside(target, tempName);
    if (fd < 0) {
        return errno;
    }
    struct stat old {};
    int error =
        ::stat(target.constData(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
    if (error == 0) {
        error = writeAll(fd, contents);
    }
    // Synced before the rename: after a crash the name holds the old contents or the new.
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    error = closeAfter(fd, error);
    if (error == 0 && ::rename(tempName.constData(), target.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(tempName.constData());
    }
    return error;
}

int writeFile(const QByteArray& path, const QByteArray& contents) {
    if (path.isEmpty()) {
        return ENOENT;
    }
    // A name with a NUL byte would name a shorter one on the way to the system.
    if (path.contains('\0')) {
        return EINVAL;
    }
    struct stat existing {};
    if (::stat(path.constData(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        return S_ISDIR(existing.st_mode) ? EISDIR : writeInPlace(path, contents);
    }
    return replaceInOneStep(path, contents);
}

}  // namespace

void WriteFileSafely(const FileName& name, const QByteArray& contents) {
    if (const int error = writeFile(name.bytes(), contents); error != 0) {
        throw CannotCreateFile(name, error);
    }
}

TelvorError CannotCreateFile(const FileName& name, int error) {
    if (error != 0 && SystemReasonsShown()) {
        return TelvorError(ErrorCode::CannotCreateFile,
                           MessageText(QT_TRANSLATE_NOOP("Messages", "Cannot create file %1: %2"),
                                       {name.shown(), SystemReason(error)}));
    }
    return TelvorError(
        ErrorCode::CannotCreateFile,
        MessageText(QT_TRANSLATE_NOOP("Messages", "Cannot create file %1"), {name.shown()}));
}

}  // namespace telvor
