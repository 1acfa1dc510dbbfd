#pragma once

#include <QDir>
#include <QFile>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "files/point_set.h"

namespace telvor::testing {

// A point-set file that is refused as a whole: how to make it, and the start of the reason that
// follows "Cannot read points from NAME: ". The reader, telvor-render and the window each go
// through all of them.
struct BadPointSet {
    const char* name;
    std::function<QString(const QDir& folder)> make;  // returns the file's name
    std::string reason;
    friend void PrintTo(const BadPointSet& c, std::ostream* os) { *os << c.name; }
};

inline std::function<QString(const QDir&)> FileHolding(const QByteArray& contents) {
    return [contents](const QDir& folder) {
        const QString name = folder.filePath("bad.tvr");
        QFile file(name);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(contents);
        }
        return name;
    };
}

// A valid point set of one point, with `rest` after its points.
inline std::function<QString(const QDir&)> PointSetWith(const QByteArray& rest) {
    return FileHolding(R"({"format": "telvor-points", "version": 1, "points": [[100, 300]])" +
                       rest + "}");
}
// A JSON object of the given keys.
inline std::function<QString(const QDir&)> ObjectOf(const QByteArray& keys) {
    return FileHolding("{" + keys + "}");
}

inline QByteArray FortyTwoPoints() {
    QByteArray points = "[0, 0]";
    for (int i = 1; i < 42; ++i) {
        points += ", [" + QByteArray::number(i * 15) + ", 9]";
    }
    return points;
}

inline std::vector<BadPointSet> BadPointSets() {
    const QByteArray header = R"("format": "telvor-points", "version": 1, )";
    QByteArray tooLarge = R"({"format": "telvor-points", "version": 1, "points": []})";
    tooLarge += QByteArray(kMaxPointSetBytes + 1 - tooLarge.size(), ' ');
    return {
        {"no JSON",  // a comma missing at the end of line 3
         FileHolding(
             "{\n  \"format\": \"telvor-points\",\n  \"version\": 1\n  \"points\": []\n}\n"),
         "no JSON at line 4 ("},
        {"empty", FileHolding(""), "no JSON at line 1 ("},
        {"no UTF-8", PointSetWith(", \"e1\": \"\xff\""), "no JSON at line 1 ("},
        {"JSON but no object", FileHolding("[[100, 300]]"), "no JSON object"},
        {"another format", ObjectOf(R"("format": "svg", "version": 1, "points": [])"),
         R"("format" is not "telvor-points")"},
        {"no format", ObjectOf(R"("version": 1, "points": [])"),
         R"("format" is not "telvor-points")"},
        {"version 2", ObjectOf(R"("format": "telvor-points", "version": 2, "points": [])"),
         R"("version" is not 1)"},
        {"version as text", ObjectOf(R"("format": "telvor-points", "version": "1", "points": [])"),
         R"("version" is not 1)"},
        {"no points", ObjectOf(R"("format": "telvor-points", "version": 1)"),
         R"("points" is not a list of points)"},
        {"42 points", ObjectOf(header + "\"points\": [" + FortyTwoPoints() + "]"),
         "more than 41 points"},
        {"a point of one number", ObjectOf(header + R"("points": [[1, 2], [3]])"),
         "points[1] is not two whole numbers"},
        {"a point of three numbers", ObjectOf(header + R"("points": [[1, 2, 3]])"),
         "points[0] is not two whole numbers"},
        {"a point with a fraction", ObjectOf(header + R"("points": [[1.5, 2]])"),
         "points[0] is not two whole numbers"},
        {"a point of texts", ObjectOf(header + R"("points": [["1", "2"]])"),
         "points[0] is not two whole numbers"},
        {"a point too far out", ObjectOf(header + R"("points": [[0, 0], [5, -1000001]])"),
         "points[1] lies outside -1000000..1000000"},
        {"unknown curve", PointSetWith(R"(, "curve": "spiral")"), R"(unknown curve "spiral")"},
        {"curve by number", PointSetWith(R"(, "curve": 3)"),
         R"("curve" is not the name of a curve)"},
        {"field as a number", PointSetWith(R"(, "e2": 0)"), R"("e2" is not a text)"},
        {"box as text", PointSetWith(R"(, "polygon": "yes")"), R"("polygon" is not true or false)"},
        {"box as null", PointSetWith(R"(, "markers": null)"), R"("markers" is not true or false)"},
        {"over 1 MiB", FileHolding(tooLarge), "it is larger than 1 MiB"},
        {"no such file", [](const QDir& folder) { return folder.filePath("missing.tvr"); },
         "there is no such file"},
        {"a folder",
         [](const QDir& folder) {
             folder.mkdir("points.tvr");
             return folder.filePath("points.tvr");
         },
         "it is a folder"},
    };
}

}  // namespace telvor::testing
