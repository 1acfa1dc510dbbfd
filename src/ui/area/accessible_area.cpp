/*
 * Presents the drawing area and its control points to screen readers, and reports what changes on
 * them. The area answers from the editor state at the moment it is asked, so its texts need no
 * refreshing. Point interfaces are made on demand, registered with Qt and remembered by id, with
 * the position in pointIds_ equal to the point's index. Changes are found by comparing a snapshot
 * of the state with the last one told, and go out as accessibility events. Spoken phrases take a
 * separate path, through a status line made on first use.
 */
#include "ui/area/accessible_area.h"

#include <QPointer>
#include <algorithm>
#include <optional>

#include "constructions/catalog.h"
#include "state/editor_state.h"
#include "ui/area/accessible_status_line.h"
#include "ui/area/image_view.h"
#include "ui/language/core_texts.h"

namespace telvor {
namespace {

constexpr int kMarkerRadius = 2;  // a marker's dot reaches 2 pixels from its point

// One control point, by its index: it shows whichever point holds that index now.
class AccessiblePoint : public QAccessibleInterface {
  public:
    AccessiblePoint(ImageView* view, int index) : view_(view), index_(index) {}

    bool isValid() const override { return !view_.isNull(); }
    // A point has no QObject of its own, so the window and the parent have to come from the area.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* area = areaInterface();
        return area != nullptr ? area->window() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return areaInterface(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Graphic; }

    // Plain numbers: a group separator would read like a comma between the coordinates.
    QString text(QAccessible::Text t) const override {
        const std::optional<TPoint> p = point();
        if (t != QAccessible::Name || !p) {
            return QString();
        }
        return AccessibleArea::tr("Bod %1: %2, %3")
            .arg(QString::number(index_), QString::number(p->X), QString::number(p->Y));
    }

    // Its marker's dot on the screen.
    QRect rect() const override {
        const std::optional<TPoint> p = point();
        if (!p || view_.isNull()) {
            return QRect();
        }
        const QPoint corner =
            view_->mapToGlobal(QPoint(p->X, p->Y)) - QPoint(kMarkerRadius, kMarkerRadius);
        // The size is odd because the point's own pixel is in the middle: a point at 300, 100 in a
        // view at the screen's origin gives a 5 by 5 square with its corner at 298, 98.
        return QRect(corner, QSize(2 * kMarkerRadius + 1, 2 * kMarkerRadius + 1));
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const std::optional<TPoint> p = point();
        // An interface can outlast its point, since the index may pass LastIndex before the area
        // lets the interface go; until then it reads as invisible.
        state.invisible = view_.isNull() || !view_->isVisible() || !p;
        state.offscreen = p && !view_.isNull() && !view_->rect().contains(p->X, p->Y);
        return state;
    }

  private:
    QAccessibleInterface* areaInterface() const {
        return QAccessible::queryAccessibleInterface(view_.data());
    }

    // Looks the point up anew at each call, so that text, rect and state follow moves and
    // deletions. Only the upper bound is tested, because child() makes these interfaces with
    // indices from 0 up.
    std::optional<TPoint> point() const {
        const EditorState* s = view_.isNull() ? nullptr : view_->state();
        if (s == nullptr || index_ > s->LastIndex) {
            return std::nullopt;
        }
        return s->Points[index_];
    }

    // Turns null when the view is destroyed, so an interface a screen reader still asks gives
    // empty answers instead of reading a dead view.
    QPointer<ImageView> view_;
    int index_;
};

}  // namespace

AccessibleArea::AccessibleArea(ImageView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

// The interfaces are registered with Qt and known here by id only, so they must be deleted through
// Qt or they would outlive the area.
AccessibleArea::~AccessibleArea() {
    for (const QAccessible::Id id : pointIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

const EditorState* AccessibleArea::editorState() const {
    return static_cast<ImageView*>(widget())->state();
}

QString AccessibleArea::text(QAccessible::Text t) const {
    // A name set on the widget switches off both texts made here, the description as well as the
    // name.
    if (!widget()->accessibleName().isEmpty() ||
        (t != QAccessible::Name && t != QAccessible::Description)) {
        return QAccessibleWidget::text(t);
    }
    if (t == QAccessible::Name) {
        return tr("Kresliaca plocha");
    }
    const CurveKind* curve =
        editorState() == nullptr ? nullptr : FindCurve(editorState()->CurveType);
    return curve == nullptr ? tr("Ziadna krivka") : tr("Krivka: %1").arg(CurveCaption(*curve));
}

int AccessibleArea::childCount() const {
    return editorState() == nullptr ? 0 : PointCount(*editorState());
}

QAccessibleInterface* AccessibleArea::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // Fills the list without gaps, because a position in it is a point's index: asked for child 4
    // with two ids present, it makes 2, 3 and 4.
    if (static_cast<std::size_t>(index) >= pointIds_.size()) {
        for (int i = static_cast<int>(pointIds_.size()); i <= index; ++i) {
            auto* point = new AccessiblePoint(static_cast<ImageView*>(widget()), i);
            pointIds_.push_back(QAccessible::registerAccessibleInterface(point));
        }
    }
    return QAccessible::accessibleInterface(pointIds_[index]);
}

int AccessibleArea::indexOfChild(const QAccessibleInterface* child) const {
    const auto found = std::find(pointIds_.begin(), pointIds_.end(),
                                 QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
    const int index = static_cast<int>(found - pointIds_.begin());
    // An id can still be listed after its point has left the state; such an interface no longer
    // counts as a child.
    return found == pointIds_.end() || index >= childCount() ? -1 : index;
}

void AccessibleArea::dropPointsFrom(int count) {
    // A negative count is raised to 0, since the cast would otherwise turn it into a huge number
    // and nothing would be dropped.
    while (pointIds_.size() > static_cast<std::size_t>(std::max(count, 0))) {
        const QAccessible::Id id = pointIds_.back();
        // The event needs a live interface, so it is sent before the deletion. Points that no
        // screen reader asked for have no id and go without an event.
        QAccessibleEvent gone(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        pointIds_.pop_back();
        QAccessible::deleteAccessibleInterface(id);
    }
}

void AccessibleArea::say(const QString& text) {
    if (!line_) {
        line_ = std::make_unique<AreaStatusLine>(widget());
    }
    line_->show(text);
}

QAccessibleInterface* AccessibleArea::statusLine() const {
    return line_ ? line_->line() : nullptr;
}

AreaSnapshot SnapshotOf(const EditorState& state) {
    return AreaSnapshot{ControlPoints(state), state.CurveType};
}

// Compares by index, not by identity. With 10,10 then 20,20 then 30,30 and the middle point
// deleted, index 1 now holds 30,30: the news is a new location and name for point 1, then point 2
// destroyed.
std::vector<AreaNews> NewsBetween(const AreaSnapshot& before, const AreaSnapshot& after) {
    std::vector<AreaNews> news;
    if (after.curveType != before.curveType) {
        news.push_back({QAccessible::DescriptionChanged, -1});
    }
    const int kept = static_cast<int>(std::min(before.points.size(), after.points.size()));
    for (int i = 0; i < kept; ++i) {
        if (!(after.points[i] == before.points[i])) {
            news.push_back({QAccessible::LocationChanged, i});
            news.push_back({QAccessible::NameChanged, i});
        }
    }
    for (int i = kept; i < static_cast<int>(after.points.size()); ++i) {
        news.push_back({QAccessible::ObjectCreated, i});
    }
    // Going down from the end lets announce() pass each index to dropPointsFrom(), which then cuts
    // off just that one point.
    for (int i = static_cast<int>(before.points.size()) - 1; i >= kept; --i) {
        news.push_back({QAccessible::ObjectDestroyed, i});
    }
    return news;
}

void AreaAnnouncer::say(ImageView* view, const QString& text) {
    // The cast gives null when the view has no interface or one of another class; the text is then
    // dropped silently.
    auto* area = dynamic_cast<AccessibleArea*>(QAccessible::queryAccessibleInterface(view));
    if (area != nullptr) {
        area->say(text);
    }
}

void AreaAnnouncer::announce(ImageView* view, const EditorState& state) {
    AreaSnapshot now = SnapshotOf(state);
    for (const AreaNews& news : NewsBetween(told_, now)) {
        if (news.event == QAccessible::ObjectDestroyed) {
            // The interface of a point that goes is told of and let go by the area.
            auto* area = dynamic_cast<AccessibleArea*>(QAccessible::queryAccessibleInterface(view));
            if (area != nullptr) {
                area->dropPointsFrom(news.point);
            }
        } else {
            QAccessibleEvent event(view, news.event);
            // A child of -1 stands for the area itself, as in the news of a changed curve.
            event.setChild(news.point);
            QAccessible::updateAccessibility(&event);
        }
    }
    // The next call compares with this snapshot, so it is replaced only once all the news has been
    // sent.
    told_ = std::move(now);
}

void AreaAnnouncer::announceNewWords(ImageView* view) {
    for (const QAccessible::Event change :
         {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(view, change);
        QAccessible::updateAccessibility(&event);
    }
    // Goes by the points already told of, not by the current state: a point added since then is
    // first made known by announce().
    for (int i = 0; i < static_cast<int>(told_.points.size()); ++i) {
        QAccessibleEvent event(view, QAccessible::NameChanged);
        event.setChild(i);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace telvor
