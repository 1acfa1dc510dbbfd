#pragma once

#include <functional>

class QObject;

namespace telvor {

// Runs `setTexts` now and again after every change of the program's language, for as long as
// `owner` lives. `setTexts` sets texts with tr(), so that each text of a window is written once
// and follows the language the user chooses:
//     FollowLanguage(button, [button] { button->setText(tr("Koniec")); });
// Boxes and dialogs that are made for one showing take tr() as they are made: the language
// cannot change while they are open.
void FollowLanguage(QObject* owner, std::function<void()> setTexts);

}  // namespace telvor
