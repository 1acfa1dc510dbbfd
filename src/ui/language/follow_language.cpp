#include "ui/language/follow_language.h"

#include <QCoreApplication>
#include <QEvent>

namespace telvor {
namespace {

// Installing or removing a translator sends the application a LanguageChange at once; the
// follower, a child of its owner, hears it from there and goes with its owner.
class LanguageFollower : public QObject {
  public:
    LanguageFollower(QObject* owner, std::function<void()> setTexts)
        : QObject(owner), setTexts_(std::move(setTexts)) {
        QCoreApplication::instance()->installEventFilter(this);
        setTexts_();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
            setTexts_();
        }
        return false;
    }

  private:
    std::function<void()> setTexts_;
};

}  // namespace

void FollowLanguage(QObject* owner, std::function<void()> setTexts) {
    new LanguageFollower(owner, std::move(setTexts));
}

}  // namespace telvor
