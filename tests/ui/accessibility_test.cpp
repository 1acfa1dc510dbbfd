// The window as a screen reader reads it through Qt's accessibility interfaces: the names of
// the controls, the decorations left out, the drawing area with its points and curve, what is
// told of every change, and the error box as an alert. (Qt sends no events while no screen
// reader listens, as on the offscreen platform; the test through AT-SPI hears them.)
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include "constructions/catalog.h"
#include "state/fpu.h"
#include "ui/area/accessible_area.h"
#include "window_harness.h"

using namespace telvor::test;

Q_DECLARE_METATYPE(telvor::AreaNews)

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QStringList childNames(QAccessibleInterface* area) {
    QStringList names;
    for (int i = 0; i < area->childCount(); ++i) {
        names << area->child(i)->text(QAccessible::Name);
    }
    return names;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { telvor::InitFpu(); }

    void everyControlHasAName_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        const struct {
            const char* control;
            QAccessible::Role role;
            const char* name;
        } rows[] = {
            {"Image", QAccessible::Graphic, "Kresliaca plocha"},
            {"Lagrange", QAccessible::RadioButton, "Lagrange"},
            {"ciastBK", QAccessible::RadioButton, "Ciastkova BK"},
            {"E1", QAccessible::EditableText, "Alfa,Beta1:"},
            {"E2", QAccessible::EditableText, "Beta2:"},
            {"E3", QAccessible::EditableText, "Stupen:"},
            {"LomCiara", QAccessible::CheckBox, "Lomena ciara"},
            {"Vykr", QAccessible::CheckBox, "Vykreslovanie"},
            {"Res", QAccessible::Button, "Reset"},
            {"Exit2", QAccessible::Button, "Koniec"},
            {"Label1", QAccessible::StaticText, "Telvor 2000"},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.control) << row.control << int(row.role) << row.name;
        }
    }
    void everyControlHasAName() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        WindowHarness h;
        QAccessibleInterface* read = accessible(h.control(control.toLatin1().constData()));
        QCOMPARE(int(read->role()), role);
        QCOMPARE(read->text(QAccessible::Name), name);
    }

    // A field is labelled by its label, which names it.
    void theFieldsAreLabelledByTheirLabels_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::newRow("E1") << "E1"
                            << "Label4";
        QTest::newRow("E2") << "E2"
                            << "Label5";
        QTest::newRow("E3") << "E3"
                            << "Label6";
    }
    void theFieldsAreLabelledByTheirLabels() {
        QFETCH(QString, field);
        QFETCH(QString, label);
        WindowHarness h;
        const auto relations =
            accessible(h.control(field.toLatin1().constData()))->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations[0].first->object(), h.control(label.toLatin1().constData()));
    }

    // The teaching views' sliders and the speed of "Prehrat" are named by their captions.
    void theToolWindowsControlsAreNamedByTheirCaptions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("t") << "t"
                           << "t:";
        QTest::newRow("AlfaBeta1") << "AlfaBeta1"
                                   << "Alfa,Beta1:";
        QTest::newRow("Beta2") << "Beta2"
                               << "Beta2:";
        QTest::newRow("Stupen") << "Stupen"
                                << "Stupen:";
        QTest::newRow("Rychlost") << "Rychlost"
                                  << "Rychlost:";
    }
    void theToolWindowsControlsAreNamedByTheirCaptions() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        WindowHarness h;
        h.w().findChild<QAction*>("UcebnePohlady1")->trigger();
        QAccessibleInterface* read = accessible(h.control(control.toLatin1().constData()));
        QCOMPARE(read->text(QAccessible::Name), name);
        QStringList labels;
        for (const auto& [label, relation] : read->relations(QAccessible::Label)) {
            if (auto* caption = qobject_cast<QLabel*>(label->object())) {
                labels << caption->text();
            }
        }
        QCOMPARE(labels, QStringList{name});
    }

    // The ornaments, the bevels and the focus ring are not read; everything else in the client
    // area is, once.
    void theDecorationsAreLeftOut() {
        WindowHarness h;
        QWidget* client = h.control("client");
        QAccessibleInterface* read = accessible(client);
        QSet<QString> children;
        for (int i = 0; i < read->childCount(); ++i) {
            QAccessibleInterface* child = read->child(i);
            QCOMPARE(read->indexOfChild(child), i);
            children << child->object()->objectName();
        }
        QCOMPARE(children.size(), read->childCount());
        QSet<QString> expected;
        for (QWidget* widget : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            expected << widget->objectName();
        }
        const QSet<QString> decorations{"Label2", "Label3", "Bevel1", "Bevel2",
                                        "Bevel3", "Bevel4", "Bevel5", "AreaFocusMark"};
        QVERIFY(expected.contains(decorations));
        QCOMPARE(children, expected - decorations);
    }

    // The area's description names the curve in force: after a refused piecewise Bezier curve
    // the earlier one, whose curve is drawn; the refused button's description says why.
    void theAreaNamesTheCurve() {
        WindowHarness h;
        QAccessibleInterface* area = accessible(h.image());
        QCOMPARE(area->text(QAccessible::Description), QString("Ziadna krivka"));
        h.clickAll(kThreePoints);
        h.press("Lagrange");
        QCOMPARE(area->text(QAccessible::Description), QString("Krivka: Lagrange"));
        h.press("ciastBK");
        QCOMPARE(area->text(QAccessible::Description), QString("Krivka: Lagrange"));
        QCOMPARE(accessible(h.control("ciastBK"))->text(QAccessible::Description),
                 QString("Ciastkova BK potrebuje aspon 4 body."));
        h.press("kardinal");
        QCOMPARE(area->text(QAccessible::Description), QString("Krivka: Kardinal spline"));
        h.press("Res");
        QCOMPARE(area->text(QAccessible::Description), QString("Ziadna krivka"));
    }

    // One child per point, named by its marker's number and its coordinates, where its marker
    // is on the screen.
    void thePointsAreTheAreasChildren() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        QAccessibleInterface* area = accessible(h.image());
        QCOMPARE(childNames(area),
                 (QStringList{"Bod 0: 100, 300", "Bod 1: 300, 100", "Bod 2: 500, 350"}));
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* point = area->child(i);
            QCOMPARE(point->parent(), area);
            QCOMPARE(area->indexOfChild(point), i);
            QCOMPARE(point->rect().center(), h.image()->mapToGlobal(kThreePoints[i]));
            QCOMPARE(area->childAt(point->rect().center().x(), point->rect().center().y()), point);
            QVERIFY(!point->state().offscreen);
        }
        QCOMPARE(area->child(3), nullptr);
    }

    // Points that a screen reader has read follow the state: a deletion moves the later ones
    // down, a point off the area is read as off the screen.
    void thePointsFollowTheState() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        QAccessibleInterface* area = accessible(h.image());
        QAccessibleInterface* second = area->child(1);
        h.press("Vymazanie");
        h.click({110, 290});
        QCOMPARE(childNames(area), (QStringList{"Bod 0: 300, 100", "Bod 1: 500, 350"}));
        QCOMPARE(area->child(1), second);
        h.w().typeCoordinate(0, {-50, 100});
        QCOMPARE(area->child(0)->text(QAccessible::Name), QString("Bod 0: -50, 100"));
        QVERIFY(area->child(0)->state().offscreen);
    }

    // What a screen reader is told between two states of the area.
    void theNewsNameEveryChange_data() {
        using telvor::AreaNews;
        QTest::addColumn<QList<QPoint>>("before");
        QTest::addColumn<int>("curveBefore");
        QTest::addColumn<QList<QPoint>>("after");
        QTest::addColumn<int>("curveAfter");
        QTest::addColumn<QList<AreaNews>>("news");
        const QList<QPoint> three{{100, 300}, {300, 100}, {500, 350}};
        QTest::newRow("nothing changed") << three << 3 << three << 3 << QList<AreaNews>();
        QTest::newRow("a point placed") << three << 0 << (three + QList<QPoint>{{600, 200}}) << 0
                                        << QList<AreaNews>{{QAccessible::ObjectCreated, 3}};
        QTest::newRow("a point moved")
            << three << 0 << QList<QPoint>{three[0], {350, 150}, three[2]} << 0
            << QList<AreaNews>{{QAccessible::LocationChanged, 1}, {QAccessible::NameChanged, 1}};
        QTest::newRow("a point deleted: the later ones move down")
            << three << 0 << QList<QPoint>{three[0], three[2]} << 0
            << QList<AreaNews>{{QAccessible::LocationChanged, 1},
                               {QAccessible::NameChanged, 1},
                               {QAccessible::ObjectDestroyed, 2}};
        QTest::newRow("all gone, the last first")
            << three << 2 << QList<QPoint>() << 0
            << QList<AreaNews>{{QAccessible::DescriptionChanged, -1},
                               {QAccessible::ObjectDestroyed, 2},
                               {QAccessible::ObjectDestroyed, 1},
                               {QAccessible::ObjectDestroyed, 0}};
        QTest::newRow("another curve")
            << three << 1 << three << 8 << QList<AreaNews>{{QAccessible::DescriptionChanged, -1}};
        QTest::newRow("a point set opened over two points")
            << QList<QPoint>{three[0], {1, 1}} << 1 << three << 6
            << QList<AreaNews>{{QAccessible::DescriptionChanged, -1},
                               {QAccessible::LocationChanged, 1},
                               {QAccessible::NameChanged, 1},
                               {QAccessible::ObjectCreated, 2}};
    }
    void theNewsNameEveryChange() {
        QFETCH(QList<QPoint>, before);
        QFETCH(int, curveBefore);
        QFETCH(QList<QPoint>, after);
        QFETCH(int, curveAfter);
        QFETCH(QList<telvor::AreaNews>, news);
        const auto snapshot = [](const QList<QPoint>& points, int curveType) {
            telvor::AreaSnapshot taken{{}, curveType};
            for (QPoint p : points) {
                taken.points.push_back({p.x(), p.y()});
            }
            return taken;
        };
        const std::vector<telvor::AreaNews> told =
            telvor::NewsBetween(snapshot(before, curveBefore), snapshot(after, curveAfter));
        QCOMPARE(QList<telvor::AreaNews>(told.begin(), told.end()), news);
    }

    // The window tells after every handler: the interface of a point that is gone is let go,
    // those of the points that stay are kept.
    void theWindowLetsGoOfPointsThatAreGone() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        QAccessibleInterface* area = accessible(h.image());
        const QAccessible::Id first = QAccessible::uniqueId(area->child(0));
        const QAccessible::Id last = QAccessible::uniqueId(area->child(2));
        h.press("Vymazanie");
        h.click({290, 110});
        QCOMPARE(QAccessible::accessibleInterface(last), nullptr);
        QCOMPARE(QAccessible::accessibleInterface(first), area->child(0));
        h.press("Res");
        QCOMPARE(QAccessible::accessibleInterface(first), nullptr);
        QCOMPARE(area->childCount(), 0);
    }

    // The error box is an alert; Qt's bridge announces it as one when it shows.
    void anErrorBoxIsAnAlert() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.control<QLineEdit>("E3")->setText("abc");
        QAccessible::Role role = QAccessible::NoRole;
        h.runForReal = [&role](QDialog& dialog) {
            role = accessible(&dialog)->role();
            return int(QMessageBox::Ok);
        };
        h.press("bspline");
        QCOMPARE(role, QAccessible::AlertMessage);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
