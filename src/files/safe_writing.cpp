#include "files/safe_writing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>

#include "files/message_text.h"

namespace telvor {
namespace {

bool writeAll(int fd, const QByteArray& contents) {
    const char* next = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<std::size_t>(left));
        if (written > 0) {
            next += written;
            left -= written;
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Closes the descriptor in every case; true only when the writing and the closing succeeded.
bool closeAfter(int fd, bool written) {
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

// A FIFO or a device belongs to whoever made it: it is written into as it is.
bool writeInPlace(const QByteArray& path, const QByteArray& contents) {
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return fd >= 0 && closeAfter(fd, writeAll(fd, contents));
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
// the user's umask applies; an existing file's own mode replaces it afterwards.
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

bool replaceInOneStep(const QByteArray& path, const QByteArray& contents) {
    const QByteArray target = resolved(path);
    QByteArray tempName;
    const int fd = createBeside(target, tempName);
    if (fd < 0) {
        return false;
    }
    struct stat old {};
    const bool keepsMode =
        ::stat(target.constData(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0;
    // Synced before the rename: after a crash the name holds the old contents or the new.
    const bool written = keepsMode && writeAll(fd, contents) && ::fsync(fd) == 0;
    if (!closeAfter(fd, written) || ::rename(tempName.constData(), target.constData()) != 0) {
        ::unlink(tempName.constData());
        return false;
    }
    return true;
}

bool writeFile(const QByteArray& path, const QByteArray& contents) {
    // A name with a NUL byte would name a shorter one on the way to the system.
    if (path.isEmpty() || path.contains('\0')) {
        return false;
    }
    struct stat existing {};
    if (::stat(path.constData(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        return !S_ISDIR(existing.st_mode) && writeInPlace(path, contents);
    }
    return replaceInOneStep(path, contents);
}

}  // namespace

void WriteFileSafely(const FileName& name, const QByteArray& contents) {
    if (!writeFile(name.bytes(), contents)) {
        throw CannotCreateFile(name);
    }
}

TelvorError CannotCreateFile(const FileName& name) {
    return TelvorError(
        ErrorCode::CannotCreateFile,
        MessageText(QT_TRANSLATE_NOOP("Messages", "Cannot create file %1"), {name.shown()}));
}

}  // namespace telvor
