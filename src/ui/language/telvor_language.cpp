// The menu "Zobrazenie" -> "Jazyk": the language of every window, chosen by the user.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "ui/form/telvor.h"
#include "ui/language/follow_language.h"
#include "ui/language/language.h"

namespace telvor {

// At the end of "Zobrazenie", after the tool windows. "Podla systemu" follows the desktop; each
// language is named in itself, as the one who reads it looks for it, with its first letter as
// its mnemonic in every language.
void TTelvor::createLanguageMenu() {
    auto* views = menuBar()->findChild<QMenu*>(QStringLiteral("Zobrazenie1"));
    views->addSeparator();
    QMenu* languages = views->addMenu(QString());
    languages->setObjectName(QStringLiteral("Jazyk1"));
    languages->setFont(menuBar()->font());
    auto* group = new QActionGroup(languages);
    const auto entry = [this, languages, group](const QString& code, const QString& name) {
        QAction* action = languages->addAction(name);
        action->setObjectName(QStringLiteral("Jazyk_") +
                              (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, code] { runHandler(Trigger::User, [&] { JazykClick(code); }); });
        // Another window may have chosen: the mark follows the language too.
        FollowLanguage(action, [action, code] { action->setChecked(LanguageChoice() == code); });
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

void TTelvor::JazykClick(const QString& code) {
    ChooseLanguage(code);
}

}  // namespace telvor
