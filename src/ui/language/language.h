#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace telvor {

// A language the window speaks besides its source texts: its code, which names its translation
// (translations/telvor_CODE.ts) and Qt's (qtbase_CODE.qm), and its name as written in itself.
struct Language {
    const char* code;
    const char* name;
};
inline constexpr Language kLanguages[] = {{"en", "English"}, {"sk", "Slovenčina"}};

// The language to speak on a desktop whose messages locale (LC_ALL, else LC_MESSAGES, else LANG)
// and UI languages are given: the first UI language that the window speaks, or none (empty).
// As with gettext, the C and POSIX locales (and none set) ask for the source texts whatever
// LANGUAGE says, so that a program started with LC_ALL=C shows the texts it is written with.
QString DesktopLanguage(const QByteArray& messagesLocale, const QStringList& uiLanguages);
// The same for the desktop the program runs on.
QString DesktopLanguage();

// The user's choice: a language's code, or empty to follow the desktop. It starts as the choice
// stored in the user's settings (UseStoredLanguage), and ChooseLanguage changes and stores it.
QString LanguageChoice();
void UseStoredLanguage();
void ChooseLanguage(const QString& code);

// The language whose translations (the program's and Qt's own) are installed, empty when the
// window shows its source texts.
QString LanguageInUse();

}  // namespace telvor
