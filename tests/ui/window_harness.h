#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "files/point_set.h"
#include "ui/form/telvor.h"
#include "ui/tools/points_window.h"
#include "ui/tools/teaching_views_window.h"

namespace telvor::test {

inline constexpr QRgb kWhitePixel = 0xFFFFFFFF;
inline constexpr QRgb kOlivePixel = 0xFF808000;
inline constexpr QRgb kBluePixel = 0xFF0000FF;
inline constexpr QRgb kRedPixel = 0xFFFF0000;

// What a message box showed, read instead of showing it.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// The real main window, shown and active on the offscreen platform, whose boxes are recorded
// and whose save dialog is answered by the test.
class WindowHarness {
  public:
    WindowHarness() : WindowHarness(true) {}
    explicit WindowHarness(bool show) {
        create();
        if (show) {
            this->show();
        }
    }

    void show() {
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    TTelvor& w() { return *window; }
    const EditorState& state() const { return window->state(); }

    template <typename Widget = QWidget>
    Widget* control(const char* name) const {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        Q_ASSERT(widget);
        return widget;
    }
    QWidget* image() const { return control("Image"); }

    // Mouse events go to the window at the position within it, as the window system sends them.
    // (QTest's widget overloads would move a position of (0, 0) to the widget's centre.)
    QPoint inWindow(const QWidget* widget, QPoint at) const {
        return widget->mapTo(window.get(), at);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window->windowHandle(), button, {}, inWindow(image(), at));
    }
    void doubleClick(QPoint at, Qt::MouseButton button) {
        QTest::mouseDClick(window->windowHandle(), button, {}, inWindow(image(), at));
    }
    void moveOver(const QWidget* widget, QPoint at) {
        QTest::mouseMove(window->windowHandle(), inWindow(widget, at));
    }
    template <typename Points = std::vector<QPoint>>
    void clickAll(const Points& points) {
        for (QPoint at : points) {
            click(at);
        }
    }
    void moveOverImage(QPoint at) { moveOver(image(), at); }
    // The strip between the left bevel and the drawing area, where no control lies.
    void moveOverBareWindow() { moveOver(control("client"), QPoint(20, 200)); }
    void press(const char* button) { QTest::mouseClick(control(button), Qt::LeftButton); }

    QRgb pixel(QPoint at) const { return window->picture().pixel(at); }
    int countPixels(QRgb color) const {
        int count = 0;
        const QImage& picture = window->picture();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                count += picture.pixel(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }
    bool isWhite() const { return countPixels(kWhitePixel) == 649 * 441; }

    // The window's points, first to last.
    std::vector<TPoint> points() const {
        std::vector<TPoint> placed;
        for (int i = 0; i <= state().LastIndex; ++i) {
            placed.push_back(state().Points[i]);
        }
        return placed;
    }
    QStringList checkedBoxes() const {
        QStringList checked;
        for (const char* name : {"LomCiara", "Riad", "Vymazanie", "Vykr"}) {
            if (control<QCheckBox>(name)->isChecked()) {
                checked << QString::fromLatin1(name);
            }
        }
        return checked;
    }
    QStringList fieldTexts() const {
        return {control<QLineEdit>("E1")->text(), control<QLineEdit>("E2")->text(),
                control<QLineEdit>("E3")->text()};
    }

    // Leaves on screen a preview point at `at` that no redraw has taken off yet: the preview
    // box is unchecked without a redraw. The next redraw removes it, so it shows whether a
    // handler redrew.
    void leaveStalePreview(QPoint at) {
        auto* preview = control<QCheckBox>("Vykr");
        preview->setChecked(true);
        moveOverImage(at + QPoint(10, 0));  // Qt drops a move that does not move
        moveOverImage(at);
        preview->setChecked(false);
        QVERIFY(showsStalePreview(at));
    }
    // Its marker's dot, of which a curve through it leaves some pixels.
    bool showsStalePreview(QPoint at) const {
        for (int y = at.y() - 2; y < at.y() + 2; ++y) {
            for (int x = at.x() - 2; x < at.x() + 2; ++x) {
                if (pixel({x, y}) == kOlivePixel) {
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<ShownBox> boxes;
    // Answers the file dialogs (saving, opening, exporting); the default cancels them.
    std::function<int(QFileDialog&)> answerSave = [](QFileDialog&) { return QDialog::Rejected; };
    // Answers the next file dialog with a name typed into it and, if given, a filter chosen.
    void answerWith(const QString& name, const QString& filter = QString()) {
        answerSave = [name, filter](QFileDialog& dialog) {
            if (!filter.isEmpty()) {
                dialog.selectNameFilter(filter);
                emit dialog.filterSelected(filter);  // as the user's choice in the list of types
            }
            dialog.selectFile(name);
            return QDialog::Accepted;
        };
    }
    // Runs a box for real when set, for the tests of what happens around a modal loop.
    std::function<int(QDialog&)> runForReal;
    // The questions about unsaved work, kept apart from the message boxes. The default answer
    // lets the work go (Discard, No), so that a test that opens a file over changed points
    // goes on as it would without the question.
    std::vector<ShownBox> questions;
    std::function<int(QMessageBox&)> answerQuestion = [](QMessageBox& box) {
        return box.standardButtons().testFlag(QMessageBox::Discard) ? QMessageBox::Discard
                                                                    : QMessageBox::No;
    };

  private:
    void create() {
        window = std::make_unique<TTelvor>([this](QDialog& dialog) { return run(dialog); });
    }

    int run(QDialog& dialog) {
        if (runForReal) {
            return runForReal(dialog);
        }
        if (auto* box = qobject_cast<QMessageBox*>(&dialog);
            box && box->icon() == QMessageBox::Question) {
            questions.push_back(
                {box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            return answerQuestion(*box);
        }
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            return QMessageBox::Ok;
        }
        if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
            return answerSave(*save);
        }
        return QDialog::Rejected;
    }

    std::unique_ptr<TTelvor> window;
};

inline const std::vector<QPoint> kThreePoints{{100, 300}, {300, 100}, {500, 350}};

// The curve buttons' names, in the order of CurveType 1..8.
inline const char* const kCurveButtons[] = {"Lagrange", "Newton", "Bezier",  "Splajn",
                                            "kardinal", "Beta",   "bspline", "ciastBK"};

// A menu entry of the window, by its name.
inline QAction* entry(WindowHarness& h, const char* name) {
    return h.w().findChild<QAction*>(name);
}

// Points of the area as the state keeps them.
template <typename Points = std::vector<QPoint>>
std::vector<TPoint> asPoints(const Points& points) {
    std::vector<TPoint> converted;
    for (QPoint p : points) {
        converted.push_back({p.x(), p.y()});
    }
    return converted;
}

// A point-set file in `dir`, as the program writes one; its full name.
inline QString writePointSet(const QTemporaryDir& dir, const PointSet& set,
                             const char* name = "lecture.tvr") {
    const QString file = dir.filePath(QString::fromLatin1(name));
    QFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(EncodePointSet(set));
    }
    return file;
}

// The tool windows, opened from "Zobrazenie" as the user opens them.
inline TeachingViewsWindow* openViews(WindowHarness& h) {
    entry(h, "UcebnePohlady1")->trigger();
    auto* views = h.w().findChild<TeachingViewsWindow*>();
    Q_ASSERT(views);
    return views;
}
// "Body" once it is the active window, else nullptr.
inline PointsWindow* openBody(WindowHarness& h) {
    entry(h, "Body1")->trigger();
    auto* body = h.w().findChild<PointsWindow*>("Body");
    if (body != nullptr && !QTest::qWaitForWindowActive(body)) {
        return nullptr;
    }
    return body;
}

inline QStringList downCurveButtons(const WindowHarness& h) {
    QStringList down;
    for (const char* name : kCurveButtons) {
        if (h.control<QAbstractButton>(name)->isChecked()) {
            down << QString::fromLatin1(name);
        }
    }
    return down;
}

}  // namespace telvor::test
