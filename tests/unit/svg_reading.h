#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace telvor::testing {

// What a test reads of an SVG figure: whether it is well-formed XML, its size and view box, and
// its polylines and circles with the stroke of the group around them.
struct SvgFigure {
    QString error;  // empty when the document is well-formed
    QString width;
    QString height;
    QString viewBox;
    struct Polyline {
        QString stroke;
        std::vector<QPointF> vertices;
    };
    std::vector<Polyline> polylines;
    int circles = 0;
    // Every shape in the order drawn: "polyline #ff0000", "circle #808000", "text", "rect".
    QStringList shapes;

    std::vector<Polyline> strokedWith(const QString& colour) const {
        std::vector<Polyline> found;
        for (const Polyline& line : polylines) {
            if (line.stroke == colour) {
                found.push_back(line);
            }
        }
        return found;
    }
};

inline std::vector<QPointF> ReadVertices(const QString& points) {
    std::vector<QPointF> vertices;
    for (const QString& pair : points.split(' ', Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(',');
        vertices.emplace_back(xy.value(0).toDouble(), xy.value(1).toDouble());
    }
    return vertices;
}

inline SvgFigure ReadSvg(const QByteArray& document) {
    SvgFigure figure;
    QXmlStreamReader xml(document);
    std::vector<QString> strokes;  // of the groups around the element
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            strokes.pop_back();
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString stroke = strokes.empty() ? QString() : strokes.back();
        if (xml.name() == QLatin1String("svg")) {
            figure.width = attributes.value("width").toString();
            figure.height = attributes.value("height").toString();
            figure.viewBox = attributes.value("viewBox").toString();
        } else if (xml.name() == QLatin1String("g")) {
            strokes.push_back(attributes.value("stroke").toString());
        } else if (xml.name() == QLatin1String("polyline")) {
            figure.polylines.push_back(
                {stroke, ReadVertices(attributes.value("points").toString())});
            figure.shapes << "polyline " + stroke;
        } else if (xml.name() == QLatin1String("circle")) {
            ++figure.circles;
            figure.shapes << "circle " + stroke;
        } else if (xml.name() == QLatin1String("text") || xml.name() == QLatin1String("rect")) {
            figure.shapes << xml.name().toString();
        }
    }
    if (xml.hasError()) {
        figure.error = xml.errorString();
    }
    return figure;
}

}  // namespace telvor::testing
