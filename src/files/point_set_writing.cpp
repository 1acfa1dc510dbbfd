// Writing a point-set file. Qt's JSON classes sort an object's keys; the file keeps them in the
// order a reader expects, "format" first, so the text is laid out here and every value in it is
// written by Qt's JSON writer.
#include <QJsonArray>
#include <QJsonDocument>

#include "files/message_text.h"
#include "files/point_set.h"
#include "files/safe_writing.h"
#include "state/errors.h"

namespace telvor {
namespace {

QByteArray json(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);  // the value without the brackets around it
}

QByteArray text(const std::string& value) {
    return json(QString::fromStdString(value));
}

QByteArray curveName(int curveType) {
    const CurveKind* kind = FindCurve(curveType);
    return kind ? json(QString::fromLatin1(kind->name)) : json(QJsonValue::Null);
}

QByteArray pointList(const std::vector<TPoint>& points) {
    if (points.empty()) {
        return "[]";
    }
    QByteArray list = "[\n";
    for (std::size_t i = 0; i < points.size(); ++i) {
        list += "    [" + QByteArray::number(points[i].X) + ", " + QByteArray::number(points[i].Y) +
                "]" + (i + 1 < points.size() ? ",\n" : "\n");
    }
    return list + "  ]";
}

// JSON holds text: a field text whose bytes are no UTF-8 would come back as other bytes.
bool isUtf8(const std::string& value) {
    return QString::fromStdString(value).toStdString() == value;
}

}  // namespace

QByteArray EncodePointSet(const PointSet& set) {
    const std::pair<const char*, QByteArray> entries[] = {
        {"format", json(QStringLiteral("telvor-points"))},
        {"version", json(1)},
        {"points", pointList(set.points)},
        {"curve", curveName(set.curveType)},
        {"e1", text(set.e1)},
        {"e2", text(set.e2)},
        {"e3", text(set.e3)},
        {"polygon", json(set.polygon)},
        {"markers", json(set.markers)},
    };
    QByteArrayList lines;
    for (const auto& [key, value] : entries) {
        lines << "  \"" + QByteArray(key) + "\": " + value;
    }
    return "{\n" + lines.join(",\n") + "\n}\n";
}

void WritePointSet(const FileName& name, const PointSet& set) {
    const std::pair<const char*, const std::string&> fields[] = {
        {"e1", set.e1}, {"e2", set.e2}, {"e3", set.e3}};
    for (const auto& [key, value] : fields) {
        if (!isUtf8(value)) {
            throw TelvorError(
                ErrorCode::CannotWritePoints,
                MessageText(
                    QT_TRANSLATE_NOOP("Messages", "Cannot write points to %1: %2 is no UTF-8 text"),
                    {name.shown(), key}));
        }
    }
    WriteFileSafely(name, EncodePointSet(set));
}

}  // namespace telvor
