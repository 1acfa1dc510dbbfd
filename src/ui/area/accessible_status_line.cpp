/*
 * Gives the drawing area a status line for screen readers, through which short texts are spoken.
 * Each text becomes a notification under the line, is registered with Qt and is announced by a
 * show event; beyond the last eight, the oldest is deleted. Ownership runs downwards by id:
 * AreaStatusLine deletes the line's interface, and the line deletes its notifications.
 */
#include "ui/area/accessible_status_line.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <deque>

namespace telvor {
namespace {

// A reader reads a notification some moments after it shows: the last few stay readable.
constexpr std::size_t kKeptNotifications = 8;

// A part of the area that has no widget of its own: placed over the area, in its window.
class AreaPart : public QAccessibleInterface {
  public:
    explicit AreaPart(QWidget* area) : area_(area) {}

    bool isValid() const override { return !area_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* area = areaInterface();
        return area != nullptr ? area->window() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    // With no widget of its own, the part reports the whole area's rectangle, in screen
    // coordinates.
    QRect rect() const override {
        return area_.isNull() ? QRect() : QRect(area_->mapToGlobal(QPoint(0, 0)), area_->size());
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = area_.isNull() || !area_->isVisible();
        return state;
    }

  protected:
    QWidget* area() const { return area_.data(); }
    QAccessibleInterface* areaInterface() const {
        return QAccessible::queryAccessibleInterface(area_.data());
    }

  private:
    // Turns null when the area goes, after which the part is invalid, invisible and has an empty
    // rectangle.
    QPointer<QWidget> area_;
};

class Notification : public AreaPart {
  public:
    Notification(QWidget* area, QAccessibleInterface* line, QString text)
        : AreaPart(area), line_(line), text_(std::move(text)) {}

    QAccessibleInterface* parent() const override { return line_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }

  private:
    // Not owned. It stays good because the line deletes its notifications in its own destructor.
    QAccessibleInterface* line_;
    QString text_;
};

}  // namespace

class StatusLineInterface : public AreaPart {
  public:
    using AreaPart::AreaPart;

    ~StatusLineInterface() override {
        for (const QAccessible::Id id : notes_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QAccessibleInterface* parent() const override { return areaInterface(); }
    // Index 0 is the oldest notification kept, so the indices shift down by one whenever the
    // oldest is dropped.
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? QAccessible::accessibleInterface(notes_[index])
                                                  : nullptr;
    }
    int childCount() const override { return static_cast<int>(notes_.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessible::accessibleInterface(notes_[i]) == child) {
                return i;
            }
        }
        return -1;
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QString text(QAccessible::Text) const override { return QString(); }

    void add(const QString& text) {
        auto* note = new Notification(area(), this, text);
        // Registered and listed before the event is sent, so that a reader answering the event at
        // once already finds the notification among the line's children.
        notes_.push_back(QAccessible::registerAccessibleInterface(note));
        QAccessibleEvent shown(note, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        // Trimming comes after the new text is announced: the ninth notification is shown first,
        // then the first one is deleted.
        while (notes_.size() > kKeptNotifications) {
            QAccessible::deleteAccessibleInterface(notes_.front());
            notes_.pop_front();
        }
    }

  private:
    std::deque<QAccessible::Id> notes_;
};

AreaStatusLine::AreaStatusLine(QWidget* area)
    : line_(new StatusLineInterface(area)), id_(QAccessible::registerAccessibleInterface(line_)) {}

AreaStatusLine::~AreaStatusLine() {
    // This deletes the object behind line_ as well, so line_ must not be deleted separately, and
    // pointers handed out by line() end here.
    QAccessible::deleteAccessibleInterface(id_);
}

void AreaStatusLine::show(const QString& text) {
    line_->add(text);
}

QAccessibleInterface* AreaStatusLine::line() const {
    return line_;
}

}  // namespace telvor
