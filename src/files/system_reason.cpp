/*
 * Turns an error number into words for a message, and keeps the process-wide switch for whether
 * messages give them. Frequent errors have texts here that go through MessageText; the others fall
 * back to the C library's text. SystemReason does not look at the switch itself, so a caller asks
 * SystemReasonsShown first, as CannotCreateFile does.
 */
#include "files/system_reason.h"

#include <QtGlobal>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "files/message_text.h"

namespace telvor {
namespace {

// Atomic, so one thread may switch it while another is composing a message. Off until
// ShowSystemReasons is called with true.
std::atomic<bool> reasonsShown{false};

// Gives the source text, which the macro only marks for translation; null stands for an error
// without words here.
const char* ownWords(int error) {
    switch (error) {
        case ENOSPC:
            return QT_TRANSLATE_NOOP("Messages", "no space is left on the device");
        case EDQUOT:
            return QT_TRANSLATE_NOOP("Messages", "the disk quota is used up");
        case EACCES:
        case EPERM:
            return QT_TRANSLATE_NOOP("Messages", "permission is denied");
        case ENOENT:
            return QT_TRANSLATE_NOOP("Messages", "there is no such file or folder");
        case EROFS:
            return QT_TRANSLATE_NOOP("Messages", "the file system is read-only");
        case EISDIR:
            return QT_TRANSLATE_NOOP("Messages", "it is a folder");
        case ENOTDIR:
            return QT_TRANSLATE_NOOP("Messages", "a part of the path is no folder");
        case EEXIST:
            return QT_TRANSLATE_NOOP("Messages", "the file exists already");
        case ENAMETOOLONG:
            return QT_TRANSLATE_NOOP("Messages", "the name is too long");
        case ELOOP:
            return QT_TRANSLATE_NOOP("Messages", "too many symbolic links lead to it");
        case EFBIG:
            return QT_TRANSLATE_NOOP("Messages", "the file would be too large");
        case EIO:
            return QT_TRANSLATE_NOOP("Messages", "an input or output error occurred");
        case EMFILE:
        case ENFILE:
            return QT_TRANSLATE_NOOP("Messages", "too many files are open");
        case ENOMEM:
            return QT_TRANSLATE_NOOP("Messages", "there is not enough memory");
        // writeFile also gives this number itself, for a name with a NUL byte in it.
        case EINVAL:
            return QT_TRANSLATE_NOOP("Messages", "the name is not valid there");
        case EBUSY:
        case ETXTBSY:
            return QT_TRANSLATE_NOOP("Messages", "the file is busy");
        default:
            return nullptr;
    }
}

}  // namespace

void ShowSystemReasons(bool shown) {
    reasonsShown = shown;
}

bool SystemReasonsShown() {
    return reasonsShown;
}

std::string SystemReason(int error) {
    if (const char* words = ownWords(error)) {
        return MessageText(words);
    }
    // The result may point into this local buffer; the returned std::string copies the text before
    // the buffer is gone.
    char buffer[256];
    // The GNU strerror_r, which gives its own text or one written into the buffer.
    return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace telvor
