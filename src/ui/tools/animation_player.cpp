/*
 * Each timer tick moves the slider through setValue, so its own valueChanged signal drives the
 * redraw; play and stop switch only the timer, whose running state is the playing state.
 */
#include "ui/tools/animation_player.h"

#include <QAbstractSlider>
#include <QApplication>

namespace telvor {

AnimationPlayer::AnimationPlayer(QAbstractSlider* slider, QObject* parent)
    : QObject(parent), slider_(slider) {
    connect(&timer_, &QTimer::timeout, this, &AnimationPlayer::step);
}

void AnimationPlayer::play() {
    if (atEnd()) {
        slider_->setValue(slider_->minimum());
    }
    if (!isPlaying()) {
        timer_.start();
        emit playingChanged(true);
    }
}

void AnimationPlayer::stop() {
    if (isPlaying()) {
        timer_.stop();
        emit playingChanged(false);
    }
}

// Needs at least 1, since it divides by steps; the remainder is dropped, so 30 steps give 33 ms.
void AnimationPlayer::setStepsPerSecond(int steps) {
    timer_.setInterval(1000 / steps);
}

bool AnimationPlayer::atEnd() const {
    return slider_->value() >= slider_->maximum();
}

void AnimationPlayer::step() {
    // A step under a box would redraw behind it; the play goes on when the box closes.
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    if (atEnd() && !looping_) {
        stop();
        return;
    }
    slider_->setValue(atEnd() ? slider_->minimum() : slider_->value() + 1);
    // Stopping on the tick that reaches the end announces it without waiting another interval.
    if (atEnd() && !looping_) {
        stop();
    }
}

}  // namespace telvor
