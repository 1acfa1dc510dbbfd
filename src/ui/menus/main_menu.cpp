// The window by keyboard: the menu "Krivka" with a key for each curve, the menu bar's keys, and
// the keys of the drawing area, which act through the handlers of the mouse.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QMenuBar>
#include <QShortcut>

#include "constructions/catalog.h"
#include "state/point_editing.h"
#include "ui/area/image_view.h"
#include "ui/form/telvor.h"
#include "ui/language/core_texts.h"
#include "ui/language/follow_language.h"
#include "ui/menus/menu_bar_keyboard.h"
#include "ui/menus/menu_bar_style.h"

namespace telvor {
namespace {

// The caption with the mnemonic on its first letter or digit that no earlier entry took.
QString withMnemonic(const QString& caption, QString& taken) {
    for (int i = 0; i < caption.size(); ++i) {
        const QChar letter = caption[i].toLower();
        if (letter.isLetterOrNumber() && !taken.contains(letter)) {
            taken += letter;
            return caption.left(i) + QLatin1Char('&') + caption.mid(i);
        }
    }
    return caption;
}

}  // namespace

// Between "Subor" and "Zobrazenie": the curves in the order of their buttons. An entry clicks
// its button, so that it does all that the click does; the entries show the button that is
// down, whichever way it went down or up. The entries' mnemonics come from the captions in the
// language in use, so that no two share one in any language.
void TTelvor::createCurveMenu() {
    auto* curves = new QMenu(menuBar());
    curves->setObjectName(QStringLiteral("Krivka1"));
    curves->setFont(menuBar()->font());
    auto* entries = new QActionGroup(curves);
    int key = Qt::Key_1;
    for (const CurveKind& kind : Curves()) {
        QAbstractButton* button = curveGroup_->button(kind.number);
        QAction* entry = curves->addAction(QString());
        entry->setObjectName(button->objectName() + QLatin1Char('1'));
        entry->setCheckable(true);
        entry->setActionGroup(entries);
        entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(key++)));
        connect(entry, &QAction::triggered, button, &QAbstractButton::click);
        connect(button, &QAbstractButton::toggled, entry, &QAction::setChecked);
    }
    FollowLanguage(curves, [curves] {
        curves->setTitle(tr("&Krivka"));
        QString taken;
        const QList<QAction*> actions = curves->actions();
        for (const CurveKind& kind : Curves()) {
            actions[kind.number - 1]->setText(withMnemonic(CurveCaption(kind), taken));
        }
    });
    menuBar()->insertMenu(About1, curves);
}

// F10 opens the first menu with its first entry lit, as Alt and the arrows would: the bar has the
// keyboard, and shows which entry the keyboard is on.
void TTelvor::createMenuKeys() {
    new MenuBarFocusStyle(menuBar());
    auto* barKeyboard = new MenuBarKeyboard(menuBar());
    auto* firstMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(firstMenu, &QShortcut::activated, this, [this, barKeyboard] {
        QAction* title = menuBar()->actions().value(0);
        if (title == nullptr || title->menu() == nullptr) {
            return;
        }
        barKeyboard->take();
        menuBar()->setActiveAction(title);
        for (QAction* entry : title->menu()->actions()) {
            if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                title->menu()->setActiveAction(entry);
                break;
            }
        }
    });
}

void TTelvor::connectKeyboard() {
    connect(Image, &ImageView::cancelled, this,
            [this] { runHandler(Trigger::User, [this] { putBackDrag(); }); });
    connect(Image, &ImageView::deleteRequested, this, [this](QPoint at) {
        runHandler(Trigger::User, [&] { deleteNearestAt(TPoint{at.x(), at.y()}); });
    });
}

// As leaving the area does, but the drag ends: no step, unless clicks made during the drag
// changed the points.
void TTelvor::putBackDrag() {
    if (!IsDragging(state_)) {
        return;
    }
    editPoints([this] {
        ReturnDragged(state_);
        PutDown(state_);
        setCursor(Qt::CrossCursor);
    });
}

// As a left click with "Vymazanie" checked.
void TTelvor::deleteNearestAt(TPoint at) {
    editPoints([&] { DeleteNearest(state_, at); });
}

}  // namespace telvor
