// The translations kept complete: every text marked in the sources has a finished translation in
// every .ts file that keeps the source's placeholders, and no entry is left of a text that is gone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>

namespace telvor {
namespace {

// Also called while the parameterised tests are registered, which InitGoogleTest does before main
// creates the application object.
std::vector<std::string> tsFiles() {
    std::vector<std::string> files;
    for (const QString& name :
         QDir(TELVOR_TRANSLATIONS_DIR).entryList({QStringLiteral("telvor_*.ts")}, QDir::Files)) {
        files.push_back(name.toStdString());
    }
    return files;
}

QString inTranslations(const std::string& name) {
    return QDir(TELVOR_TRANSLATIONS_DIR).filePath(QString::fromStdString(name));
}

// An unreadable file gives an empty array, which readTs reports as an XML error.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished translation

    // The context is part of the key because the same source text may stand in several contexts,
    // each with its own translation.
    QString name() const { return context + QStringLiteral(": ") + source; }
};

struct TsFile {
    QString language;
    std::vector<Entry> entries;
};

// Reads the elements in document order: a name sets the context for the messages after it, a
// message starts an entry, and its translation completes it. A message without a translation
// element therefore gives no entry.
TsFile readTs(const QByteArray& xml) {
    TsFile ts;
    QXmlStreamReader reader(xml);
    QString context;
    Entry entry;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto element = reader.name();
        if (element == QLatin1String("TS")) {
            ts.language = reader.attributes().value(QLatin1String("language")).toString();
        } else if (element == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (element == QLatin1String("message")) {
            // A fresh entry keeps the source of the previous message from leaking into one that
            // has none.
            entry = Entry{context, {}, {}, {}};
        } else if (element == QLatin1String("source")) {
            entry.source = reader.readElementText();
        } else if (element == QLatin1String("translation")) {
            // The attribute is read first, since readElementText moves the reader on to the end
            // tag, which has no attributes. It also accepts plain text only: a child element
            // raises an error, which ends the loop and is reported below.
            entry.type = reader.attributes().value(QLatin1String("type")).toString();
            entry.translation = reader.readElementText();
            ts.entries.push_back(entry);
        }
    }
    // A failure here does not stop the test; the entries read before the error are still returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return ts;
}

QStringList names(const std::vector<Entry>& entries) {
    QStringList list;
    for (const Entry& entry : entries) {
        list << entry.name();
    }
    return list;
}

// %1, %2 ... in their order of number: a translation may place them elsewhere.
std::string placeholders(const QString& text) {
    QStringList found;
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found << match.captured();
    }
    // Sorting makes the order irrelevant but keeps repeats: "%2 of %1" gives "%1 %2", while a
    // placeholder used twice in only one of the texts still shows as a difference.
    found.sort();
    return found.join(QLatin1Char(' ')).toStdString();
}

// lupdate, run as `cmake --build build --target update_translations` runs it, on copies of the
// .ts files: it adds a marked text that has no entry (unfinished) and drops an entry whose text
// is gone from the sources, so an up-to-date file comes back as it was.
TEST(Translations, AreUpToDateWithTheMarkedTexts) {
    const std::vector<std::string> files = tsFiles();
    ASSERT_GE(files.size(), 2u) << "no translations in " TELVOR_TRANSLATIONS_DIR;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One argument a line: splitting at line breaks alone keeps paths with spaces whole.
    QStringList arguments = QString::fromUtf8(contents(TELVOR_LUPDATE_ARGUMENTS))
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(arguments.isEmpty()) << "no arguments in " TELVOR_LUPDATE_ARGUMENTS;
    // The file names after -ts are the ones lupdate rewrites, so only the copies may follow it.
    arguments << QStringLiteral("-ts");
    for (const std::string& name : files) {
        const QString copy = dir.filePath(QString::fromStdString(name));
        ASSERT_TRUE(QFile::copy(inTranslations(name), copy));
        arguments << copy;
    }
    QProcess lupdate;
    // Merged, so that the failure message below also holds what lupdate wrote to standard error.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TELVOR_LUPDATE), arguments);
    // Waits up to two minutes; this also fails when the program could not be started.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    for (const std::string& name : files) {
        const QByteArray original = contents(inTranslations(name));
        const QByteArray updated = contents(dir.filePath(QString::fromStdString(name)));
        // The bytes decide whether a file is up to date; the entries are parsed only to explain a
        // difference.
        if (updated == original) {
            continue;
        }
        // Both lists below can come out empty, when the files differ in something other than their
        // contexts and sources; the test fails all the same.
        const QStringList kept = names(readTs(original).entries);
        const QStringList found = names(readTs(updated).entries);
        QStringList missing;
        QStringList gone;
        // Entries are compared by context and source together, so a text that moved to another
        // context is listed as missing under the new one.
        std::copy_if(found.begin(), found.end(), std::back_inserter(missing),
                     [&](const QString& entry) { return !kept.contains(entry); });
        std::copy_if(kept.begin(), kept.end(), std::back_inserter(gone),
                     [&](const QString& entry) { return !found.contains(entry); });
        // Does not end the loop, so one run reports every outdated file.
        ADD_FAILURE() << name
                      << " is not up to date; run the target update_translations and translate."
                      << "\nmarked but missing: "
                      << missing.join(QStringLiteral(" | ")).toStdString()
                      << "\nkept but gone from the sources: "
                      << gone.join(QStringLiteral(" | ")).toStdString();
    }
}

// The parameter is a file name without its directory.
class TranslationFile : public ::testing::TestWithParam<std::string> {};

TEST_P(TranslationFile, TranslatesEveryEntryWithItsPlaceholders) {
    const TsFile ts = readTs(contents(inTranslations(GetParam())));
    // The language declared inside the file must match its name: "sk" belongs in telvor_sk.ts.
    EXPECT_EQ("telvor_" + ts.language.toStdString() + ".ts", GetParam());
    EXPECT_FALSE(ts.entries.empty());
    for (const Entry& entry : ts.entries) {
        const std::string name = entry.name().toStdString();
        // An unfinished entry fails here even when it already has a text.
        EXPECT_EQ(entry.type.toStdString(), "") << name;
        EXPECT_FALSE(entry.translation.isEmpty()) << name;
        EXPECT_EQ(placeholders(entry.translation), placeholders(entry.source)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Translations, TranslationFile, ::testing::ValuesIn(tsFiles()),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // name is cut at the first dot: telvor_sk.ts becomes telvor_sk.
                             return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
}  // namespace telvor
