#pragma once

#include <QObject>
#include <QTimer>

class QAbstractSlider;

namespace telvor {

// Plays a slider from where it stands to its end, a step at a time, at a chosen number of steps
// a second: the slider moves as if the user moved it, and whoever follows it redraws. At the end
// it stops, or starts again from the beginning when looping. While a box or dialog of the
// program is open it waits.
class AnimationPlayer : public QObject {
    Q_OBJECT

  public:
    AnimationPlayer(QAbstractSlider* slider, QObject* parent);

    bool isPlaying() const { return timer_.isActive(); }
    // From the beginning when the slider is at its end.
    void play();
    void stop();
    void setStepsPerSecond(int steps);
    void setLooping(bool looping) { looping_ = looping; }
    // One step, as the timer makes it: the next value, or at the end the first (when looping)
    // or a stop.
    void step();

  signals:
    void playingChanged(bool playing);

  private:
    bool atEnd() const;

    QAbstractSlider* slider_;
    QTimer timer_;
    bool looping_ = false;
};

}  // namespace telvor
