#include "ui/area/accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QMenu>

#include "ui/area/accessible_area.h"
#include "ui/area/image_view.h"
#include "ui/form/speed_button.h"
#include "ui/tools/panel_part_view.h"

namespace telvor {
namespace {

constexpr char kHidden[] = "telvorHiddenFromScreenReaders";

// A curve button. Qt's own interface toggles a checkable button for the screen reader's action
// without a click, so that the button went down and nothing was drawn; here every action is the
// click the mouse makes, once. The click comes after the request returns: a screen reader that
// waits for its answer is never held up by a box the handler opens. The buttons of the group
// are exclusive, so the role is a radio button's.
class AccessibleCurveButton : public QAccessibleWidget {
  public:
    explicit AccessibleCurveButton(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return button()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << pressAction() << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (!widget()->isEnabled()) {
            return;
        }
        if (name == pressAction() || name == toggleAction()) {
            button()->animateClick();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

  private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A plain container, as Qt reads it, without the children hidden from screen readers.
class AccessibleWithoutDecoration : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(readChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = readChildren();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1
                                : readChildren().indexOf(qobject_cast<QWidget*>(child->object()));
    }

  private:
    QList<QWidget*> readChildren() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && qobject_cast<QMenu*>(child) == nullptr &&
                !child->property(kHidden).toBool()) {
                children << child;
            }
        }
        return children;
    }
};

// Qt asks for each class of an object, the most derived first; a plain QWidget, or a class of
// ours without an interface of its own, arrives as "QWidget".
QAccessibleInterface* createInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(ImageView::staticMetaObject.className())) {
        return new AccessibleArea(static_cast<ImageView*>(object));
    }
    if (className == QLatin1String(SpeedButton::staticMetaObject.className())) {
        return new AccessibleCurveButton(static_cast<SpeedButton*>(object));
    }
    if (className == QLatin1String(PanelPartView::staticMetaObject.className())) {
        auto* part = static_cast<PanelPartView*>(object);
        return new QAccessibleWidget(part, part->part() == PanelPartView::Part::Legend
                                               ? QAccessible::StaticText
                                               : QAccessible::Chart);
    }
    if (className == QLatin1String("QWidget") && object->isWidgetType()) {
        return new AccessibleWithoutDecoration(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    (void)installed;
}

void HideFromScreenReaders(QWidget* widget) {
    widget->setProperty(kHidden, true);
}

}  // namespace telvor
