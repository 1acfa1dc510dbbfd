#pragma once

#include <QProcess>
#include <QStringList>
#include <string>

namespace telvor::testing {

struct RenderRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a built program in the given environment.
inline RenderRun RunProgram(const QString& program, const QStringList& args,
                            const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// Runs a program in the C locale.
inline RenderRun RunInCLocale(const QString& program, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    return RunProgram(program, args, env);
}

// Runs the built telvor-render in the C locale.
inline RenderRun RunRenderer(const QStringList& args) {
    return RunInCLocale(TELVOR_RENDER_PATH, args);
}

// Runs a shell command line in which "$0" is the built telvor-render, for what the command line
// of a QProcess cannot say: redirections, a closed stream, arguments that are no text.
inline RenderRun RunRendererInShell(const QString& line) {
    return RunInCLocale("/bin/sh", {"-c", line, TELVOR_RENDER_PATH});
}

// Twelve points close together whose Lagrange curve telvor-render constructs and prints, but
// cannot draw: its samples swing beyond the 64-bit range of the pixels.
inline QStringList PointsBeyondTheRange() {
    QStringList points;
    for (int i = 0; i < 12; ++i) {
        points << QString("%1,%2").arg(5 * i).arg(i % 2 == 0 ? 20 : 420);
    }
    return points;
}

}  // namespace telvor::testing
