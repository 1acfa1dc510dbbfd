#include "ui/menus/main_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "constructions/catalog.h"
#include "ui/language/core_texts.h"
#include "ui/language/follow_language.h"
#include "ui/language/language.h"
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

// A menu of the bar. A menu opens as a window of its own, which takes no font from the window.
QMenu* barMenu(QMenuBar* bar, const char* name) {
    auto* menu = new QMenu(bar);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setFont(bar->font());
    bar->addMenu(menu);
    return menu;
}

}  // namespace

MainMenu::MainMenu(QMainWindow* window, const QButtonGroup* curves) {
    createFileMenu(window);
    createCurveMenu(window, curves);
    createViewsMenu(window);
    About1 = window->menuBar()->addAction(QString());
    About1->setObjectName(QStringLiteral("About1"));
    FollowLanguage(About1, [this] { About1->setText(tr("&O programe")); });
    createMenuKeys(window);
}

void MainMenu::createFileMenu(QMainWindow* window) {
    QMenu* file = barMenu(window->menuBar(), "Subor1");
    FollowLanguage(file, [file] { file->setTitle(tr("&Subor")); });
    // The caption is marked with QT_TR_NOOP, and translated whenever the language changes.
    const auto entry = [file](const char* caption, const char* name, const char* shortcuts = "") {
        QAction* action = file->addAction(QString());
        FollowLanguage(action, [action, caption] { action->setText(tr(caption)); });
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(shortcuts)));
        return action;
    };
    Reset1 = entry(QT_TR_NOOP("&Reset"), "Reset1");
    Reset1->setVisible(false);
    OpenPoints1 = entry(QT_TR_NOOP("&Otvor body..."), "OpenPoints1", "Ctrl+O");
    SavePoints1 = entry(QT_TR_NOOP("&Uloz body..."), "SavePoints1", "Ctrl+S");
    file->addSeparator();
    Undo1 = entry(QT_TR_NOOP("&Spat"), "Undo1", "Ctrl+Z");
    Redo1 = entry(QT_TR_NOOP("&Znova"), "Redo1", "Ctrl+Shift+Z; Ctrl+Y");
    file->addSeparator();
    SavePicture1 = entry(QT_TR_NOOP("Uloz o&brazok"), "SavePicture1");
    ExportPicture1 = entry(QT_TR_NOOP("&Exportuj obrazok..."), "ExportPicture1");
    // The construction of the last redraw played along t, as a GIF.
    ExportAnimation1 = entry(QT_TR_NOOP("Exportuj &animaciu..."), "ExportAnimation1");
    file->addSeparator();
    Exit1 = entry(QT_TR_NOOP("E&xit"), "Exit1");
}

// The curves in the order of their buttons, with Ctrl and a digit for each. An entry clicks its
// button; the entries show the button that is down, whichever way it went down or up. The
// entries' mnemonics come from the captions in the language in use, so that no two share one in
// any language.
void MainMenu::createCurveMenu(QMainWindow* window, const QButtonGroup* curves) {
    QMenu* menu = barMenu(window->menuBar(), "Krivka1");
    auto* entries = new QActionGroup(menu);
    int key = Qt::Key_1;
    for (const CurveKind& kind : Curves()) {
        QAbstractButton* button = curves->button(kind.number);
        QAction* entry = menu->addAction(QString());
        entry->setObjectName(button->objectName() + QLatin1Char('1'));
        entry->setCheckable(true);
        entry->setActionGroup(entries);
        entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(key++)));
        QObject::connect(entry, &QAction::triggered, button, &QAbstractButton::click);
        QObject::connect(button, &QAbstractButton::toggled, entry, &QAction::setChecked);
    }
    FollowLanguage(menu, [menu] {
        menu->setTitle(tr("&Krivka"));
        QString taken;
        const QList<QAction*> actions = menu->actions();
        for (const CurveKind& kind : Curves()) {
            actions[kind.number - 1]->setText(withMnemonic(CurveCaption(kind), taken));
        }
    });
}

// The tool windows, then the language.
void MainMenu::createViewsMenu(QMainWindow* window) {
    QMenu* views = barMenu(window->menuBar(), "Zobrazenie1");
    UcebnePohlady1 = views->addAction(QString());
    UcebnePohlady1->setObjectName(QStringLiteral("UcebnePohlady1"));
    Body1 = views->addAction(QString());
    Body1->setObjectName(QStringLiteral("Body1"));
    FollowLanguage(views, [this, views] {
        views->setTitle(tr("&Zobrazenie"));
        UcebnePohlady1->setText(tr("&Ucebne pohlady..."));
        Body1->setText(tr("&Body..."));
    });
    createLanguageMenu(views);
}

// "Podla systemu" follows the desktop; each language is named in itself, as the one who reads it
// looks for it, with its first letter as its mnemonic in every language.
void MainMenu::createLanguageMenu(QMenu* views) {
    views->addSeparator();
    QMenu* languages = views->addMenu(QString());
    languages->setObjectName(QStringLiteral("Jazyk1"));
    languages->setFont(views->font());
    auto* group = new QActionGroup(languages);
    const auto entry = [this, languages, group](const QString& code, const QString& name) {
        QAction* action = languages->addAction(name);
        action->setObjectName(QStringLiteral("Jazyk_") +
                              (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        group->addAction(action);
        // Another window may have chosen: the mark follows the language too.
        FollowLanguage(action, [action, code] { action->setChecked(LanguageChoice() == code); });
        Jazyk1.emplace_back(action, code);
        return action;
    };
    QAction* desktop = entry(QString(), QString());
    for (const Language& language : kLanguages) {
        entry(QLatin1String(language.code), QLatin1Char('&') + QString::fromUtf8(language.name));
    }
    FollowLanguage(languages, [languages, desktop] {
        languages->setTitle(tr("&Jazyk"));
        desktop->setText(tr("&Podla systemu"));
    });
}

// F10 opens the first menu with its first entry lit, as Alt and the arrows would: the bar has the
// keyboard, and shows which entry the keyboard is on.
void MainMenu::createMenuKeys(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    new MenuBarFocusStyle(bar);
    auto* barKeyboard = new MenuBarKeyboard(bar);
    auto* firstMenu = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(firstMenu, &QShortcut::activated, window, [bar, barKeyboard] {
        QAction* title = bar->actions().value(0);
        if (title == nullptr || title->menu() == nullptr) {
            return;
        }
        barKeyboard->take();
        bar->setActiveAction(title);
        for (QAction* entry : title->menu()->actions()) {
            if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                title->menu()->setActiveAction(entry);
                break;
            }
        }
    });
}

}  // namespace telvor
