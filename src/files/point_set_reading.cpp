// Reading a point-set file: the whole file is read and checked into a plain value first, so that
// a bad file changes nothing.
#include <fcntl.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cmath>

#include "files/message_text.h"
#include "files/point_set.h"
#include "files/system_reason.h"
#include "state/errors.h"

namespace telvor {
namespace {

constexpr const char* kFormat = "telvor-points";
constexpr const char* kStandardInput = "standard input";
constexpr const char* kTooLarge = QT_TRANSLATE_NOOP("Messages", "it is larger than 1 MiB");

// Carries the bare reason out of the checks. The public functions catch it and throw a TelvorError
// instead, since only they know whether a file's name belongs in the message.
class PointSetFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The reason, a source marked in the context "Messages", in the language chosen.
[[noreturn]] void fault(const char* reason,
                        std::initializer_list<std::string_view> arguments = {}) {
    throw PointSetFault(MessageText(reason, arguments));
}

std::string quoted(const QString& key) {
    return '"' + key.toStdString() + '"';
}

// Every branch ends in fault, which does not return, so no case runs into the next. ENOTDIR counts
// as a missing file: it comes from a path that goes on below something that is no folder.
[[noreturn]] void readFailure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            fault(QT_TRANSLATE_NOOP("Messages", "there is no such file"));
        case EACCES:
        case EPERM:
            fault(QT_TRANSLATE_NOOP("Messages", "no permission to read it"));
        case EISDIR:
            fault(QT_TRANSLATE_NOOP("Messages", "it is a folder"));
        default:
            if (SystemReasonsShown()) {
                fault(QT_TRANSLATE_NOOP("Messages", "it cannot be read (%1)"),
                      {SystemReason(error)});
            }
            fault(QT_TRANSLATE_NOOP("Messages", "it cannot be read"));
    }
}

// Reads up to one chunk beyond the largest point set, so that a larger file, or an endless
// stream, is found out without reading all of it.
QByteArray readContents(int fd) {
    QByteArray contents;
    char chunk[64 * 1024];
    // A file of exactly 1048576 bytes still gets one more read, which returns 0 and accepts it.
    // One byte more ends the loop and leads to the fault below.
    while (contents.size() <= kMaxPointSetBytes) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            contents.append(chunk, got);
        } else if (got == 0) {
            return contents;
        } else if (errno != EINTR) {
            // EINTR is no failure: a signal came before any data, and the loop simply reads again.
            readFailure(errno);
        }
    }
    fault(kTooLarge);
}

// Opened without waiting for a writer: a FIFO that nobody writes reads as empty instead of
// stopping the program. Reading then waits as usual.
QByteArray readFile(const QByteArray& path) {
    // The system call takes a C string and would stop at the zero byte, opening a different,
    // shorter name. No file can have such a name, so it is reported as missing.
    if (path.contains('\0')) {
        readFailure(ENOENT);
    }
    // A folder opens without error in this mode; EISDIR comes from the first read instead.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        readFailure(errno);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // readContents leaves by an exception both when a read fails and when the file is too large,
    // so the descriptor has to be closed on that way out too.
    try {
        QByteArray contents = readContents(fd);
        ::close(fd);
        return contents;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

// Counts the line breaks before the offset: with two of them ahead of the fault, the line is 3.
int lineOf(const QByteArray& contents, int offset) {
    return 1 + static_cast<int>(contents.left(offset).count('\n'));
}

QJsonObject parseObject(const QByteArray& contents) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(contents, &error);
    if (error.error != QJsonParseError::NoError) {
        fault(QT_TRANSLATE_NOOP("Messages", "no JSON at line %1 (%2)"),
              {std::to_string(lineOf(contents, error.offset)), error.errorString().toStdString()});
    }
    // A list at the top level is valid JSON and gets past the parser, but has no keys to read.
    if (!document.isObject()) {
        fault(QT_TRANSLATE_NOOP("Messages", "no JSON object"));
    }
    return document.object();
}

void checkHeader(const QJsonObject& file) {
    // A missing key gives an undefined value, which equals no string, so a file without "format"
    // is refused here as well.
    if (file.value(QStringLiteral("format")) != QJsonValue(QString::fromLatin1(kFormat))) {
        fault(QT_TRANSLATE_NOOP("Messages", R"("format" is not "telvor-points")"));
    }
    const QJsonValue version = file.value(QStringLiteral("version"));
    // 1 and 1.0 both pass; the text "1" is no number and does not.
    if (!version.isDouble() || version.toDouble() != 1) {
        fault(QT_TRANSLATE_NOOP("Messages", R"("version" is not 1)"));
    }
}

// Infinity equals its own truncation, so it needs the separate test. -3.0 passes, 2.5 does not,
// since it truncates to 2.
bool isWholeNumber(double number) {
    return std::isfinite(number) && std::trunc(number) == number;
}

// The whole-number test must come before the range test: NaN compares false with the limit and
// would otherwise reach the cast, where its conversion is undefined. The limit itself is allowed.
TPoint checkedPoint(double x, double y, std::size_t index) {
    const std::string number = std::to_string(index);
    if (!isWholeNumber(x) || !isWholeNumber(y)) {
        fault(QT_TRANSLATE_NOOP("Messages", "points[%1] is not two whole numbers"), {number});
    }
    if (std::abs(x) > kCoordinateLimit || std::abs(y) > kCoordinateLimit) {
        fault(QT_TRANSLATE_NOOP("Messages", "points[%1] lies outside -1000000..1000000"), {number});
    }
    return TPoint{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

void checkPointCount(std::size_t count) {
    if (count > static_cast<std::size_t>(kMaxPoints)) {
        fault(QT_TRANSLATE_NOOP("Messages", "more than 41 points"));
    }
}

// JSON does not tell 7 from 7.0: both are whole numbers. What is no number is none.
TPoint readPoint(const QJsonValue& value, qsizetype index) {
    const QJsonArray pair = value.toArray();  // empty when the value is no list
    const auto coordinate = [&](qsizetype i) {
        return pair.at(i).isDouble() ? pair.at(i).toDouble() : std::nan("");
    };
    // A list of any other length, such as [1, 2, 3], gives NaN twice and so the same message as a
    // bad number.
    return checkedPoint(pair.size() == 2 ? coordinate(0) : std::nan(""),
                        pair.size() == 2 ? coordinate(1) : std::nan(""),
                        static_cast<std::size_t>(index));
}

// The points are required: a missing key is undefined and fails this test. An empty list is valid
// and gives no points.
std::vector<TPoint> readPoints(const QJsonValue& value) {
    if (!value.isArray()) {
        fault(QT_TRANSLATE_NOOP("Messages", R"("points" is not a list of points)"));
    }
    const QJsonArray list = value.toArray();
    // Checked before any point is read, so a list that is too long is refused for its length even
    // when its first point is bad too.
    checkPointCount(static_cast<std::size_t>(list.size()));
    std::vector<TPoint> points;
    for (qsizetype i = 0; i < list.size(); ++i) {
        points.push_back(readPoint(list.at(i), i));
    }
    return points;
}

int readCurve(const QJsonValue& value) {
    // Null means no curve, the same as leaving the key out. The texts and boxes do not accept
    // null.
    if (value.isUndefined() || value.isNull()) {
        return kNoCurve;
    }
    if (!value.isString()) {
        fault(QT_TRANSLATE_NOOP("Messages", R"("curve" is not the name of a curve)"));
    }
    const CurveKind* kind = FindCurve(value.toString().toStdString());
    if (kind == nullptr) {
        fault(QT_TRANSLATE_NOOP("Messages", "unknown curve %1"), {quoted(value.toString())});
    }
    return kind->number;
}

// An optional value keeps `fallback` when the file leaves it out.
std::string readText(const QJsonObject& file, const QString& key, const std::string& fallback) {
    // Only a missing key is undefined; "e1": null is a value that is no text, and is refused.
    const QJsonValue value = file.value(key);
    if (value.isUndefined()) {
        return fallback;
    }
    if (!value.isString()) {
        fault(QT_TRANSLATE_NOOP("Messages", "%1 is not a text"), {quoted(key)});
    }
    return value.toString().toStdString();
}

bool readBox(const QJsonObject& file, const QString& key, bool fallback) {
    const QJsonValue value = file.value(key);
    if (value.isUndefined()) {
        return fallback;
    }
    // Numbers do not stand for boxes: 0 and 1 are refused.
    if (!value.isBool()) {
        fault(QT_TRANSLATE_NOOP("Messages", "%1 is not true or false"), {quoted(key)});
    }
    return value.toBool();
}

// In the order of the file's keys, so that the first fault is the one reported.
PointSet readPointSet(const QByteArray& contents) {
    // readContents already keeps to this limit, but ParsePointSet can be given contents that did
    // not come through it.
    if (contents.size() > kMaxPointSetBytes) {
        fault(kTooLarge);
    }
    const QJsonObject file = parseObject(contents);
    checkHeader(file);
    // A new set holds Reset's texts and boxes, and each is passed below as its own fallback. Keys
    // not asked for here are ignored.
    PointSet set;
    set.points = readPoints(file.value(QStringLiteral("points")));
    set.curveType = readCurve(file.value(QStringLiteral("curve")));
    set.e1 = readText(file, QStringLiteral("e1"), set.e1);
    set.e2 = readText(file, QStringLiteral("e2"), set.e2);
    set.e3 = readText(file, QStringLiteral("e3"), set.e3);
    set.polygon = readBox(file, QStringLiteral("polygon"), set.polygon);
    set.markers = readBox(file, QStringLiteral("markers"), set.markers);
    return set;
}

[[noreturn]] void refuse(const std::string& shownName, const PointSetFault& reason) {
    throw TelvorError(ErrorCode::CannotReadPoints,
                      MessageText(QT_TRANSLATE_NOOP("Messages", "Cannot read points from %1: %2"),
                                  {shownName, reason.what()}));
}

}  // namespace

// The order of the points counts, and the texts are compared as written, so "1" and "1.0" differ.
bool operator==(const PointSet& a, const PointSet& b) {
    return a.points == b.points && a.curveType == b.curveType && a.e1 == b.e1 && a.e2 == b.e2 &&
           a.e3 == b.e3 && a.polygon == b.polygon && a.markers == b.markers;
}

PointSet ParsePointSet(const QByteArray& contents, const std::string& shownName) {
    try {
        return readPointSet(contents);
    } catch (const PointSetFault& reason) {
        refuse(shownName, reason);
    }
}

std::vector<TPoint> CheckedPoints(const std::vector<std::array<double, 2>>& numbers) {
    try {
        // These are the same checks that readPoints uses, so a script and a file get the same
        // reasons and the same indexes, counted from 0.
        checkPointCount(numbers.size());
        std::vector<TPoint> points;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            points.push_back(checkedPoint(numbers[i][0], numbers[i][1], i));
        }
        return points;
    } catch (const PointSetFault& reason) {
        throw TelvorError(ErrorCode::CannotReadPoints, reason.what());
    }
}

PointSet ReadPointSet(const FileName& name) {
    QByteArray contents;
    try {
        contents = readFile(name.bytes());
    } catch (const PointSetFault& reason) {
        refuse(name.shown(), reason);
    }
    // Outside the try block, since ParsePointSet turns its own faults into a TelvorError with the
    // same name.
    return ParsePointSet(contents, name.shown());
}

PointSet ReadPointSetFromStandardInput() {
    QByteArray contents;
    try {
        // Reads until the stream ends or passes the limit. The descriptor is not opened here and
        // stays open.
        contents = readContents(STDIN_FILENO);
    } catch (const PointSetFault& reason) {
        refuse(kStandardInput, reason);
    }
    return ParsePointSet(contents, kStandardInput);
}

}  // namespace telvor
