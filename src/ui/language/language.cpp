#include "ui/language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "files/system_reason.h"

namespace telvor {
namespace {

constexpr const char* kSettingsKey = "language";

// The standard buttons of Qt's boxes and dialogs, which Qt 6 looks up in the context
// "QPlatformTheme": Debian's Slovak translation of Qt has them only in the contexts of Qt 5. The
// program's translations, searched before Qt's, carry them.
[[maybe_unused]] constexpr const char* kStandardButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
};

QString spoken(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code)) {
            return code;
        }
    }
    return {};
}

QSettings settings() {
    return QSettings(QStringLiteral("telvor"), QStringLiteral("telvor"));
}

QByteArray messagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

struct Translations {
    QString choice;
    QString inUse;
    QTranslator* program = nullptr;
    QTranslator* qt = nullptr;
};

Translations& translations() {
    static Translations state;
    return state;
}

// Installs the translations of `code`, none for an empty code. Each change of translators tells
// every window (FollowLanguage) at once.
void useLanguage(const QString& code) {
    Translations& t = translations();
    if (t.program == nullptr) {
        t.program = new QTranslator(QCoreApplication::instance());
        t.qt = new QTranslator(QCoreApplication::instance());
    }
    QCoreApplication::removeTranslator(t.program);
    QCoreApplication::removeTranslator(t.qt);
    t.inUse.clear();
    // The source texts stay as they are written; a translation also says why a file failed.
    ShowSystemReasons(false);
    if (code.isEmpty() || !t.program->load(QStringLiteral(":/i18n/telvor_") + code)) {
        return;
    }
    t.inUse = code;
    ShowSystemReasons(true);
    // Qt's dialogs and standard buttons, where the system has Qt's translations.
    if (t.qt->load(QStringLiteral("qtbase_") + code,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t.qt);
    }
    QCoreApplication::installTranslator(t.program);
}

void apply(const QString& choice) {
    translations().choice = choice;
    useLanguage(choice.isEmpty() ? DesktopLanguage() : choice);
}

}  // namespace

QString DesktopLanguage(const QByteArray& messagesLocale, const QStringList& uiLanguages) {
    if (messagesLocale.isEmpty() || messagesLocale == "C" || messagesLocale == "POSIX") {
        return {};
    }
    for (const QString& tag : uiLanguages) {
        const QString code = spoken(tag.section(QLatin1Char('-'), 0, 0).toLower());
        if (!code.isEmpty()) {
            return code;
        }
    }
    return {};
}

QString DesktopLanguage() {
    return DesktopLanguage(messagesLocale(), QLocale::system().uiLanguages());
}

QString LanguageChoice() {
    return translations().choice;
}

void UseStoredLanguage() {
    apply(spoken(settings().value(QLatin1String(kSettingsKey)).toString()));
}

void ChooseLanguage(const QString& code) {
    settings().setValue(QLatin1String(kSettingsKey), spoken(code));
    apply(spoken(code));
}

QString LanguageInUse() {
    return translations().inUse;
}

}  // namespace telvor
