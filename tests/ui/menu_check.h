#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace telvor::test {

// On the bar and in each menu, submenus included, every entry that shows has a mnemonic of its
// own: a letter that two entries share would only go from one to the other.
inline void verifyOwnMnemonics(const QList<QAction*>& entries) {
    QStringList letters;
    for (const QAction* entry : entries) {
        if (!entry->isVisible() || entry->isSeparator()) {
            continue;
        }
        const int mark = entry->text().indexOf('&');
        QVERIFY2(mark >= 0, qPrintable(entry->text() + " has no mnemonic"));
        const QString letter = entry->text().mid(mark + 1, 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(entry->text() + " repeats one"));
        letters << letter;
        if (entry->menu() != nullptr) {
            verifyOwnMnemonics(entry->menu()->actions());
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }
}

inline void verifyOwnMnemonics(const QMenuBar* bar) {
    verifyOwnMnemonics(bar->actions());
}

}  // namespace telvor::test
