/*
 * Takes a TikZ figure apart with regular expressions, so that a test can compare colours, vertices
 * and node texts without running TeX. ReadTikz goes over the whole text in separate passes, each
 * filling its own part of a TikzFigureText, and linesIn then picks out the lines of one colour. A
 * command written in a form that no pattern matches is passed over without an error.
 */
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

namespace telvor::testing {

// What a test reads of a TikZ figure: its colours, its lines with their vertices as written, and
// its text nodes.
struct TikzFigureText {
    QString text;
    std::map<QString, QString> colours;  // name: "R,G,B"
    QStringList coloursBeforePicture;    // the names defined before \begin{tikzpicture}
    struct Line {
        QString colour;
        std::vector<std::pair<std::string, std::string>> vertices;  // as written
    };
    std::vector<Line> lines;
    QStringList nodes;        // their texts
    QStringList coloursUsed;  // every name in the options of \draw, \fill, \filldraw, \node

    std::vector<Line> linesIn(const QString& colour) const {
        std::vector<Line> found;
        for (const Line& line : lines) {
            if (line.colour == colour) {
                found.push_back(line);
            }
        }
        return found;
    }
};

inline TikzFigureText ReadTikz(const QByteArray& file) {
    TikzFigureText figure;
    figure.text = QString::fromUtf8(file);
    const qsizetype picture = figure.text.indexOf("\\begin{tikzpicture}");
    static const QRegularExpression colour(R"(\\definecolor\{(\w+)\}\{RGB\}\{(\d+,\d+,\d+)\})");
    for (auto m = colour.globalMatch(figure.text); m.hasNext();) {
        const auto match = m.next();
        figure.colours[match.captured(1)] = match.captured(2);
        // Without a picture indexOf gives -1, so no colour counts as defined before it.
        if (match.capturedStart() < picture) {
            figure.coloursBeforePicture << match.captured(1);
        }
    }
    // The options must be a single word, taken as the colour; the path runs from its first
    // parenthesis to the next semicolon, across line breaks too.
    static const QRegularExpression draw(R"(\\draw\[(\w+)\] (\([^;]*);)");
    static const QRegularExpression vertex(R"(\(([-0-9.]+),([-0-9.]+)\))");
    for (auto m = draw.globalMatch(figure.text); m.hasNext();) {
        const auto match = m.next();
        const QString path = match.captured(2);
        // A rectangle's corners would otherwise be read as a line of two vertices.
        if (path.contains("rectangle")) {
            continue;
        }
        TikzFigureText::Line line{match.captured(1), {}};
        for (auto v = vertex.globalMatch(path); v.hasNext();) {
            const auto xy = v.next();
            line.vertices.emplace_back(xy.captured(1).toStdString(), xy.captured(2).toStdString());
        }
        figure.lines.push_back(line);
    }
    // The greedy group runs to the last closing brace and semicolon on the same line, so braces
    // inside the text are kept.
    static const QRegularExpression node(R"(\\node\[[^\]]*\] at \([^)]*\) \{(.*)\};)");
    for (auto m = node.globalMatch(figure.text); m.hasNext();) {
        figure.nodes << m.next().captured(1);
    }
    static const QRegularExpression used(R"(\\(?:draw|fill|filldraw|node)\[([^\]]*)\])");
    // Repeats are kept: fill=telvorred,draw=telvorred adds telvorred twice.
    static const QRegularExpression name(R"((?:^|,|=)(telvor\w+))");
    for (auto m = used.globalMatch(figure.text); m.hasNext();) {
        const QString options = m.next().captured(1);
        for (auto n = name.globalMatch(options); n.hasNext();) {
            figure.coloursUsed << n.next().captured(1);
        }
    }
    return figure;
}

}  // namespace telvor::testing
