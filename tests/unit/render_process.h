/*
 * Starts the renderer as a separate process and gathers its exit code and both output streams, so
 * that tests see what a shell would.
 */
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

// Runs the built telvor-render in the C locale.
inline RenderRun RunRenderer(const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    process.setProcessEnvironment(env);
    process.start(TELVOR_RENDER_PATH, args);
    process.waitForFinished(60000);
    // A crash becomes -1, which cannot be mistaken for the codes 0, 1 and 2 the tests expect.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

}  // namespace telvor::testing
