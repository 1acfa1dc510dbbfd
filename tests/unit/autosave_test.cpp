// The windows' autosaves: where they go, one file for each window, what a window that ended in
// order leaves (nothing), and how the work of a window that was killed is found and taken over.
#include "files/autosave.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "left_work.h"
#include "state/errors.h"
#include "test_files.h"

namespace telvor {
namespace {

PointSet setOf(std::vector<TPoint> points, int curveType = kNoCurve) {
    PointSet set;
    set.points = std::move(points);
    set.curveType = curveType;
    return set;
}

const PointSet kLecture = setOf({{100, 300}, {300, 100}, {500, 250}}, kBetaSpline);
const PointSet kSketch = setOf({{20, 40}, {600, 400}});

// An environment variable set, or unset, for one scope.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, std::optional<QByteArray> value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value);
    }
    ~ScopedVariable() { set(old_); }

  private:
    void set(const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(name_, *value);
        } else {
            qunsetenv(name_);
        }
    }
    const char* name_;
    std::optional<QByteArray> old_;
};

struct FolderCase {
    const char* name;
    std::optional<QByteArray> stateHome;
    QString folder;
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class AutosaveFolderOf : public ::testing::TestWithParam<FolderCase> {};

TEST_P(AutosaveFolderOf, TheStateHome) {
    const ScopedVariable home("HOME", QByteArray("/home/ada"));
    const ScopedVariable state("XDG_STATE_HOME", GetParam().stateHome);
    EXPECT_EQ(AutosaveFolder(), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, AutosaveFolderOf,
    ::testing::Values(FolderCase{"set", QByteArray("/var/lib/ada/state"),
                                 "/var/lib/ada/state/telvor"},
                      FolderCase{"unset", std::nullopt, "/home/ada/.local/state/telvor"},
                      FolderCase{"empty", QByteArray(""), "/home/ada/.local/state/telvor"},
                      FolderCase{"relative", QByteArray("state"), "/home/ada/.local/state/telvor"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder of autosaves that does not exist yet, in a temporary folder of its own.
class AutosaveStore : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString folder() const { return dir_.filePath("state/telvor"); }
    QStringList files() const {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList autosaves() const {
        return QDir(folder()).entryList({"*.tvr"}, QDir::Files, QDir::Name);
    }
    PointSet read(const QString& name) const { return ReadPointSet(QDir(folder()).filePath(name)); }
    // The work that a killed window left, by the name of its file.
    QString leaveWork(const PointSet& set) {
        const QStringList before = autosaves();
        EXPECT_TRUE(testing::LeaveWorkAsAKilledWindow(folder(), set));
        for (const QString& name : autosaves()) {
            if (!before.contains(name)) {
                return QDir(folder()).filePath(name);
            }
        }
        ADD_FAILURE() << "the killed window left no autosave";
        return QString();
    }
    static std::optional<QString> takenBy(Autosave& autosave) {
        const std::optional<FileName> name = autosave.takeOverLeftWork();
        return name ? std::optional(QFile::decodeName(name->bytes())) : std::nullopt;
    }

  private:
    QTemporaryDir dir_;
};

TEST_F(AutosaveStore, KeepsEachWindowsWorkInAFileOfItsOwnThatOnlyTheUserReads) {
    {
        Autosave first(folder());
        Autosave second(folder());
        first.write(kLecture);
        second.write(kSketch);
        first.wait();
        second.wait();
        const QStringList names = autosaves();
        ASSERT_EQ(names.size(), 2);
        const QRegularExpression ownName(
            QStringLiteral("^autosave-%1-[0-9]+\\.tvr$").arg(::getpid()));
        for (const QString& name : names) {
            EXPECT_TRUE(ownName.match(name).hasMatch()) << name.toStdString();
        }
        EXPECT_TRUE((read(names[0]) == kLecture && read(names[1]) == kSketch) ||
                    (read(names[0]) == kSketch && read(names[1]) == kLecture));
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
    EXPECT_EQ(files(), QStringList()) << "windows that ended in order left files";
}

// Only the newest request counts, whichever the writer was busy with when it came.
TEST_F(AutosaveStore, CarriesOutTheNewestRequest) {
    Autosave autosave(folder());
    for (int i = 1; i <= 50; ++i) {
        autosave.write(setOf({{i, i}}));
    }
    autosave.wait();
    ASSERT_EQ(autosaves().size(), 1);
    EXPECT_EQ(read(autosaves()[0]), setOf({{50, 50}}));

    autosave.write(kLecture);
    autosave.remove();
    autosave.wait();
    EXPECT_EQ(autosaves(), QStringList());

    autosave.remove();
    autosave.write(kSketch);
    autosave.wait();
    ASSERT_EQ(autosaves().size(), 1);
    EXPECT_EQ(read(autosaves()[0]), kSketch);
}

TEST_F(AutosaveStore, TakesOverTheWorkOfAKilledWindowOnce) {
    const QString left = leaveWork(kLecture);
    ASSERT_EQ(files().size(), 2) << "an autosave and its lock";
    {
        Autosave taker(folder());
        EXPECT_EQ(takenBy(taker), left);
        EXPECT_EQ(ReadPointSet(left), kLecture);
        Autosave another(folder());
        EXPECT_EQ(takenBy(another), std::nullopt) << "offered by two windows";
        // From now on the left file is the taker's own.
        taker.write(kSketch);
        taker.wait();
        EXPECT_EQ(autosaves(), QStringList{QFileInfo(left).fileName()});
        EXPECT_EQ(ReadPointSet(left), kSketch);
    }
    EXPECT_EQ(files(), QStringList());
}

// Work given back ("not now") is left as it was found, for a later start; the window that gave
// it back keeps its own work in another file, and ends without touching the left one.
TEST_F(AutosaveStore, GivesBackLeftWorkUntouched) {
    const QString left = leaveWork(kLecture);
    const QStringList found = files();
    {
        Autosave giver(folder());
        EXPECT_EQ(takenBy(giver), left);
        giver.giveBackLeftWork();
        EXPECT_EQ(files(), found);
        giver.write(kSketch);
        giver.wait();
        EXPECT_EQ(ReadPointSet(left), kLecture);
        EXPECT_EQ(autosaves().size(), 2);
        Autosave meanwhile(folder());
        EXPECT_EQ(takenBy(meanwhile), left);
        meanwhile.giveBackLeftWork();
    }
    EXPECT_EQ(files(), found);
    Autosave next(folder());
    EXPECT_EQ(takenBy(next), left);
    EXPECT_EQ(ReadPointSet(left), kLecture);
}

TEST_F(AutosaveStore, LeavesTheWorkOfALivingWindowAlone) {
    Autosave living(folder());
    living.write(kLecture);
    living.wait();
    Autosave starting(folder());
    EXPECT_EQ(takenBy(starting), std::nullopt);
    EXPECT_EQ(takenBy(living), std::nullopt) << "a window with a file of its own took another";
    EXPECT_EQ(autosaves().size(), 1);
}

TEST_F(AutosaveStore, OffersNothingWhenNothingIsLeft) {
    Autosave starting(folder());
    EXPECT_EQ(takenBy(starting), std::nullopt);
}

// Two killed windows: a start takes the newer work; the older waits for the next start.
TEST_F(AutosaveStore, TakesTheNewestWorkFirst) {
    const QString older = leaveWork(kSketch);
    const QString newer = leaveWork(kLecture);
    const QByteArray olderPath = QFile::encodeName(older);
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, olderPath.constData(), times, 0), 0);
    Autosave first(folder());
    EXPECT_EQ(takenBy(first), newer);
    Autosave second(folder());
    EXPECT_EQ(takenBy(second), older);
}

// A window killed while its work was saved leaves its lock alone: nothing to offer, and it goes.
TEST_F(AutosaveStore, RemovesALockLeftWithoutWork) {
    const QString left = leaveWork(kLecture);
    ASSERT_TRUE(QFile::remove(left));
    Autosave starting(folder());
    EXPECT_EQ(takenBy(starting), std::nullopt);
    EXPECT_EQ(files(), QStringList());
}

TEST_F(AutosaveStore, AnUnreadableLeftWorkIsReportedByTheReaderAndRemoved) {
    const QString left = leaveWork(kLecture);
    {
        QFile file(left);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\"format\": \"telvor-poi");
    }
    Autosave taker(folder());
    ASSERT_EQ(takenBy(taker), left);
    try {
        ReadPointSet(left);
        ADD_FAILURE() << "a broken autosave was read";
    } catch (const TelvorError& error) {
        EXPECT_EQ(
            std::string(error.what())
                .rfind("Cannot read points from " + left.toStdString() + ": no JSON at line 1 (",
                       0),
            0u)
            << error.what();
    }
    taker.remove();
    taker.wait();
    EXPECT_EQ(autosaves(), QStringList());
}

// A failure is told once, and again only after a write has succeeded in between.
TEST_F(AutosaveStore, TellsOfAFailureOnce) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder()).path()));
    QFile blocking(folder());  // a file where the folder would be
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    int told = 0;
    Autosave autosave(folder(), [&told] { ++told; });
    autosave.write(kLecture);
    autosave.wait();
    const std::optional<std::string> failure = autosave.takeNewFailure();
    ASSERT_TRUE(failure.has_value());
    const std::string start = "Cannot create file " + folder().toStdString() + "/autosave-";
    EXPECT_EQ(failure->rfind(start, 0), 0u) << *failure;
    autosave.write(kSketch);
    autosave.wait();
    EXPECT_EQ(autosave.takeNewFailure(), std::nullopt);
    EXPECT_EQ(told, 1);

    ASSERT_TRUE(blocking.remove());
    autosave.write(kSketch);
    autosave.wait();
    EXPECT_EQ(autosave.takeNewFailure(), std::nullopt);
    ASSERT_EQ(autosaves().size(), 1);
    const QString own = QDir(folder()).filePath(autosaves()[0]);
    EXPECT_EQ(ReadPointSet(own), kSketch);

    // A folder where the autosave would be: the safe writer refuses it.
    ASSERT_TRUE(QFile::remove(own));
    ASSERT_TRUE(QDir().mkdir(own));
    autosave.write(kLecture);
    autosave.wait();
    EXPECT_EQ(autosave.takeNewFailure(), "Cannot create file " + own.toStdString());
    EXPECT_EQ(told, 2);
    ASSERT_TRUE(QDir().rmdir(own));
}

}  // namespace
}  // namespace telvor
