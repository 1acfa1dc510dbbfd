#include "ui/menus/menu_bar_style.h"

#include <QMenuBar>
#include <QStyleOptionMenuItem>

namespace telvor {
namespace {

bool hasKeyboard(const QWidget* widget) {
    return widget != nullptr && widget->hasFocus();
}

}  // namespace

MenuBarFocusStyle::MenuBarFocusStyle(QMenuBar* bar) : QProxyStyle(bar->style()->name()) {
    setParent(bar);
    bar->setStyle(this);
}

// Styles light an entry of the bar only while its menu is open (sunken); the entry the keyboard
// is on is drawn the same way.
void MenuBarFocusStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item != nullptr && hasKeyboard(widget) &&
        item->state.testFlag(State_Selected)) {
        QStyleOptionMenuItem lit = *item;
        lit.state |= State_Sunken;
        QProxyStyle::drawControl(element, &lit, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int MenuBarFocusStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const {
    if (hint == SH_UnderlineShortcut && qobject_cast<const QMenuBar*>(widget) != nullptr) {
        return hasKeyboard(widget) ? 1 : 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace telvor
