#pragma once

#include <QCoreApplication>
#include <QString>
#include <utility>
#include <vector>

class QAction;
class QButtonGroup;
class QMainWindow;
class QMenu;

namespace telvor {

// The main window's menus, built in one place in the order the bar shows them: "Subor",
// "Krivka", "Zobrazenie" with its submenu "Jazyk", "O programe"; and F10, which opens the first.
// The entries are the design's where it has them; the window binds them to its handlers. The
// captions are the window's texts, translated in its context.
class MainMenu {
    Q_DECLARE_TR_FUNCTIONS(telvor::TTelvor)

  public:
    // The entries of "Krivka" click the curve buttons of `curves`, so that they do all that a
    // click does, and show the button that is down.
    MainMenu(QMainWindow* window, const QButtonGroup* curves);

    QAction* Reset1 = nullptr;  // hidden: Reset by the menu's key alone
    QAction* OpenPoints1 = nullptr;
    QAction* SavePoints1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* SavePicture1 = nullptr;
    QAction* ExportPicture1 = nullptr;
    QAction* ExportAnimation1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* UcebnePohlady1 = nullptr;
    QAction* Body1 = nullptr;
    // "Jazyk": each entry with the code of its language, empty for the desktop's.
    std::vector<std::pair<QAction*, QString>> Jazyk1;
    QAction* About1 = nullptr;

  private:
    void createFileMenu(QMainWindow* window);
    void createCurveMenu(QMainWindow* window, const QButtonGroup* curves);
    void createViewsMenu(QMainWindow* window);
    void createLanguageMenu(QMenu* views);
    static void createMenuKeys(QMainWindow* window);
};

}  // namespace telvor
