/*
 * Builds the dialog where the user picks which teaching views to draw and moves t and the curve
 * parameters by hand. Four groups are stacked in a scroll area, and their boxes and sliders are
 * the only store of the choices, which views() reads into one struct on request. Control flows
 * both ways: user moves leave as signals, while showFieldTexts(), showT() and showPanel() bring
 * back the state after a redraw. The two slider setters block the sliders' signals so that an
 * update cannot echo back as a user action. Closing by any route ends in turnEverythingOff().
 */
#include "ui/tools/teaching_views_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "constructions/catalog.h"
#include "state/number_text.h"
#include "ui/language/core_texts.h"
#include "ui/language/follow_language.h"
#include "ui/tools/analysis_words_view.h"
#include "ui/tools/animation_player.h"
#include "ui/tools/panel_part_view.h"

namespace telvor {
namespace {

QIcon swatch(Color colour) {
    QPixmap pixmap(12, 12);
    pixmap.fill(QColor(colour.r, colour.g, colour.b));
    return QIcon(pixmap);
}

// Positions are whole steps from 0; what one step is worth is up to the caller. The minimum width
// set here is only the starting one: setCompact() and narrowTo() find the sliders with
// findChildren and replace it.
QSlider* horizontalSlider(QWidget* parent, const char* name, int maximum) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(0, maximum);
    slider->setMinimumWidth(TeachingViewsWindow::kSliderWidth);
    return slider;
}

// Numbers as the user writes them: the locale's decimal separator, no digit grouping, no
// trailing zeros.
QString localNumber(QLocale locale, double value) {
    // The locale comes by value, so the option changes this copy alone. The shortest form keeps
    // just the digits needed to read the same double back: 150 / 100.0 gives 1.5, not 1.50.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

TeachingViewsWindow::TeachingViewsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("UcebnePohlady"));
    FollowLanguage(this, [this] { setWindowTitle(tr("Ucebne pohlady")); });
    // The main window's font and number format, as every window of the program has them.
    setAttribute(Qt::WA_WindowPropagation);
    auto* layout = new QVBoxLayout(this);
    // The groups scroll where the screen is too short for them; the button stays in sight.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    // With no horizontal scrolling the window itself must be wide enough, which is why
    // wantedSize() asks for the full width of the groups.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The keys go to its boxes and sliders, which it scrolls into sight; no stop of its own.
    scroll_->setFocusPolicy(Qt::NoFocus);
    contents_ = new QWidget(scroll_);
    groups_ = new QVBoxLayout(contents_);
    groups_->setContentsMargins(0, 0, 0, 0);
    // Each of these appends its group to groups_, so the calls' order is the order from top to
    // bottom. The boxes that views() and followsT() read are spread over the groups and null until
    // made, so neither may run before all four are done.
    createCompare();
    createConstruction();
    createParameters();
    createAnalysis();
    // Set only once the contents have their layout and groups, as QScrollArea expects; it also
    // takes ownership of the widget.
    scroll_->setWidget(contents_);
    layout->addWidget(scroll_);
    auto* buttons = new QDialogButtonBox(this);
    buttons_ = buttons;
    QPushButton* close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Zavriet"));
    FollowLanguage(close, [close] {
        close->setText(tr("Zavriet"));
        close->setToolTip(tr("Zavrie okno a vypne vsetky pohlady"));
    });
    // Enter on a slider or a box is no request to close.
    close->setAutoDefault(false);
    // A click on the button has the reject role, so it runs through reject() to finished, the
    // signal connected below.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // However it closes (the button, Escape, its frame), every view goes off with it.
    connect(this, &QDialog::finished, this, &TeachingViewsWindow::turnEverythingOff);
}

// Fitting at every show matters because showPanel() resizes only a visible window: parts that came
// or went while it was hidden are accounted for here.
void TeachingViewsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fitToContents();
}

void TeachingViewsWindow::createCompare() {
    QGroupBox* group = captionedGroup(
        QT_TR_NOOP("Porovnanie"),
        QT_TR_NOOP("Zaskrtnute krivky sa kreslia pod obrazok, kazda vo svojej farbe, z tych istych "
                   "bodov a poli.\nKrivka, ktorej tlacidlo je stlacene, ostava modra. Legenda pod "
                   "polickami povie, preco\nniektora chyba: rovnake x, zle cislo, zly stupen, "
                   "malo bodov, mimo rozsahu (body mimo\n64-bitoveho rozsahu), pretecenie, delenie "
                   "nulou, neplatna operacia."));
    comparedGrid_ = new QGridLayout(group);
    for (const CurveKind& kind : Curves()) {
        QCheckBox* box =
            viewBox(group, QStringLiteral("Porovnaj") + QString::fromLatin1(kind.name));
        // The callback keeps the address of the catalogue's entry, so the entries must stay in
        // place for as long as the box lives.
        FollowLanguage(box, [box, kind = &kind] { box->setText(CurveCaption(*kind)); });
        box->setIcon(swatch(kind.colour));
        // The curve's number travels with its box so that views() can report it, while the
        // position in compared_ decides the box's cell in arrangeCompared().
        compared_.push_back({kind.number, box});
    }
    // The legend must exist before arrangeCompared(), which puts it in the row after the boxes.
    // Seven boxes in two columns would fill rows 0 to 3 and leave row 4 to the legend.
    legend_ = new PanelPartView(PanelPartView::Part::Legend, group);
    arrangeCompared(2);
    groups_->addWidget(group);
}

// The last receiver gets the moved value, so it must stay last. The window keeps its own copy for
// the construction's reason, whose label is rewritten at the next showPanel() or change of
// language.
void TeachingViewsWindow::setWords(Translate words) {
    words_ = words;
    legend_->setWords(words);
    plot_->setWords(words);
    analysisWords_->setWords(std::move(words));
}

void TeachingViewsWindow::showPanel(const TeachingPanel& panel) {
    // Taken before any part changes. Comparing it with the hint afterwards means that a redraw
    // which leaves the parts' size alone also leaves a size the user dragged the window to.
    const QSize before = contents_->sizeHint();
    legend_->showPanel(panel);
    plot_->showPanel(panel);
    analysisWords_->showPanel(panel);
    // Only the pointer is kept, and a later change of language reads it again, so the text must
    // outlive the panel it came in.
    reason_ = panel.constructionReason;
    showConstructionReason();
    constructionReason_->setVisible(reason_ != nullptr);
    // The size hint compared next is current only after the layouts have been brought up to date.
    settleLayouts();
    if (isVisible() && contents_->sizeHint() != before) {
        fitToContents();
    }
}

void TeachingViewsWindow::showConstructionReason() {
    // Without a reason the old text stays in the label, which showPanel() hides.
    if (reason_ != nullptr) {
        constructionReason_->setText(QString::fromStdString(
            words_(kViewsContext, TELVOR_TRANSLATE_NOOP("Views", "Konstrukcia")) + ": " +
            words_(kViewsContext, reason_)));
    }
}

void TeachingViewsWindow::createConstruction() {
    QGroupBox* group = captionedGroup(
        QT_TR_NOOP("Konstrukcia v bode t"),
        QT_TR_NOOP(
            "Ako vznika bod krivky pri parametri t (fialovy bod; pri t = k/100 je to presne riadok "
            "k tabulky).\nt ide po 0,01, kazdy usek krivky je jedna jednotka.\n"
            "Bezier: urovne de Casteljauovho algoritmu. B-spline: de Boorove urovne useku, ktory "
            "obsahuje t\n(usek je podfarbeny). Ciastkova BK: riadiace siete vsetkych usekov a "
            "urovne useku s t.\nKardinal a Beta spline: styri body useku a ich vahy pri t. "
            "C2-Spline: usek, derivacie\nv jeho koncoch (tretina dlzky) a dotycnica. Lagrange: "
            "stlpce nad uzlami su hodnoty\nbazovych polynomov L_j(x) pri x bodu t (40 bodov = 1, "
            "od ciary pri spodnom okraji).\nNewton: cleny a_i(x - x_0)...(x - x_(i-1)) pridavane "
            "po zvislici pri x; ciarky su hodnoty\npolynomov cez body 0..i, posledna je bod "
            "krivky."));
    auto* grid = new QGridLayout(group);
    construction_ = viewBox(group, QStringLiteral("Konstrukcia"));
    FollowLanguage(construction_, [this] { construction_->setText(tr("Konstrukcia")); });
    // One step is 0.01 of t, so 100 steps are one piece of the curve. showT() later sets the
    // maximum to suit the number of pieces.
    t_ = horizontalSlider(group, "t", 100);
    t_->setPageStep(10);
    tLabel_ = new QLabel(group);
    tLabel_->setObjectName(QStringLiteral("tHodnota"));
    // The label is brought up to date before listeners hear of the move. showT() blocks this
    // signal and therefore writes the label itself.
    connect(t_, &QSlider::valueChanged, this, [this] {
        showTLabel();
        emit tMoved();
    });
    auto* tCaption = new QLabel(QStringLiteral("t:"), group);
    tCaption->setBuddy(t_);
    constructionReason_ = new QLabel(group);
    constructionReason_->setObjectName(QStringLiteral("KonstrukciaDovod"));
    constructionReason_->hide();
    FollowLanguage(constructionReason_, [this] { showConstructionReason(); });
    grid->addWidget(construction_, 0, 0, 1, 2);
    grid->addWidget(tCaption, 1, 0);
    grid->addWidget(t_, 1, 1);
    grid->addWidget(tLabel_, 2, 1);
    grid->addWidget(constructionReason_, 3, 0, 1, 2);
    // Its piece is in words.
    FollowLanguage(tLabel_, [this] { showTLabel(); });
    // Needs t_ and construction_ already made, and fills rows 4 and 5 of the grid, below the
    // reason.
    createPlayer(group, grid);
    groups_->addWidget(group);
}

// The construction played along t: the slider moves by itself, and the window redraws at every
// step as when the user drags it.
void TeachingViewsWindow::createPlayer(QWidget* group, QGridLayout* grid) {
    player_ = new AnimationPlayer(t_, this);
    play_ = new QPushButton(group);
    play_->setObjectName(QStringLiteral("Prehrat"));
    // Push buttons in a dialog are auto-default; left so, Enter in the speed box could press this
    // one.
    play_->setAutoDefault(false);
    loop_ = new QCheckBox(group);
    loop_->setObjectName(QStringLiteral("Opakovat"));
    speed_ = new QSpinBox(group);
    speed_->setObjectName(QStringLiteral("Rychlost"));
    speed_->setRange(1, 100);
    speed_->setValue(25);
    // The spin box is connected further down, after its value was set, so the player has to be
    // given the starting speed by hand.
    player_->setStepsPerSecond(speed_->value());
    auto* speedCaption = new QLabel(group);
    speedCaption->setBuddy(speed_);
    // One callback serves the whole row. It calls showPlayCaption(), so both the player and the
    // button must exist by now.
    FollowLanguage(group, [this, speedCaption] {
        showPlayCaption();
        play_->setToolTip(
            tr("Posuva t po 0,01 az po koniec krivky, od zaciatku, ak t uz je na konci, a zapne "
               "konstrukciu,\nak nie je zapnuta ani oskulacna kruznica. Dalsie stlacenie "
               "zastavi."));
        loop_->setText(tr("Opakovat"));
        loop_->setToolTip(tr("Na konci krivky zacne znova od t = 0."));
        speed_->setSuffix(tr(" krokov/s"));
        speed_->setToolTip(tr("Kolko krokov t po 0,01 urobi za sekundu."));
        speedCaption->setText(tr("Rychlost:"));
    });

    connect(play_, &QPushButton::clicked, this, &TeachingViewsWindow::playOrStop);
    connect(loop_, &QCheckBox::toggled, player_, &AnimationPlayer::setLooping);
    connect(speed_, &QSpinBox::valueChanged, player_, &AnimationPlayer::setStepsPerSecond);
    connect(player_, &AnimationPlayer::playingChanged, this, &TeachingViewsWindow::showPlayCaption);
    // Without a view that follows t there is nothing to watch.
    connect(construction_, &QCheckBox::toggled, this, [this] {
        if (!followsT()) {
            player_->stop();
        }
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play_);
    buttons->addWidget(loop_);
    auto* speed = new QHBoxLayout;
    speed->addWidget(speedCaption);
    speed->addWidget(speed_, 1);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->addLayout(speed, 5, 0, 1, 2);
}

// Asks the player for its state instead of remembering the click, so the caption is also right
// when playing ends by other means than the button.
void TeachingViewsWindow::showPlayCaption() {
    play_->setText(player_->isPlaying() ? tr("Zastavit") : tr("Prehrat"));
}

bool TeachingViewsWindow::followsT() const {
    return construction_->isChecked() || osculating_->isChecked();
}

void TeachingViewsWindow::playOrStop() {
    if (player_->isPlaying()) {
        player_->stop();
        return;
    }
    // Checking the box announces viewsChanged before the first step, so the construction is on
    // when t starts to move. If the osculating circle is already on, no view is added.
    if (!followsT()) {
        construction_->setChecked(true);
    }
    player_->play();
}

void TeachingViewsWindow::createParameters() {
    QGroupBox* group = captionedGroup(
        QT_TR_NOOP("Parametre"),
        QT_TR_NOOP(
            "Posuvniky pisu cisla do poli Alfa,Beta1, Beta2 a Stupen a krivka sa prekresluje uz "
            "pocas tahania.\nCislo napisane do pola mimo rozsahu posuvnika v poli ostava.\n"
            "Bazove funkcie: vahy bodov v bode krivky, pre Bezier, B-spline, Lagrange a Newton "
            "cez cely rozsah\n(Newton ma tie iste L_j(x) ako Lagrange), inak cez jeden usek: "
            "kardinal a Beta spline styri body\nuseku (farby ako v konstrukcii), Ciastkova BK "
            "kubicke Bernsteinove polynomy, C2-Spline\nHermitove funkcie koncovych bodov a "
            "derivacii. Ciary su hodnoty 0 a 1, fialova ciara je t."));
    auto* grid = new QGridLayout(group);
    // The rows are indexed by Field, so their order must match the enum. The same index picks the
    // entry in parameters_ and the row in the grid.
    const struct {
        const char* caption;
        const char* name;
        int steps;
        int stepsPerUnit;
    } designs[] = {
        {QT_TR_NOOP("Alfa,Beta1:"), "AlfaBeta1", 300, 100},  // 0 to 3
        {QT_TR_NOOP("Beta2:"), "Beta2", 200, 10},            // 0 to 20
        {QT_TR_NOOP("Stupen:"), "Stupen", 40, 1},            // every degree
    };
    for (int field = AlfaBeta1; field <= Stupen; ++field) {
        const auto& design = designs[field];
        QSlider* slider = horizontalSlider(group, design.name, design.steps);
        parameters_[static_cast<std::size_t>(field)] = {slider, design.stepsPerUnit};
        // Only moves of the slider itself come through here, since showFieldTexts() blocks the
        // signal. The text sent is the slider's value, for example 150 steps at 100 per unit as
        // 1.5 with the locale's separator.
        connect(slider, &QSlider::valueChanged, this, [this, field] {
            emit fieldChosen(static_cast<Field>(field), fieldText(static_cast<Field>(field)));
        });
        // The caption names its slider, also for screen readers.
        auto* caption = new QLabel(group);
        caption->setBuddy(slider);
        // Copies the pointer to the literal, because the designs array is gone once this function
        // returns.
        FollowLanguage(caption, [caption, text = design.caption] { caption->setText(tr(text)); });
        grid->addWidget(caption, field, 0);
        grid->addWidget(slider, field, 1);
    }
    basis_ = viewBox(group, QStringLiteral("BazoveFunkcie"));
    FollowLanguage(basis_, [this] { basis_->setText(tr("Bazove funkcie")); });
    grid->addWidget(basis_, 3, 0, 1, 2);
    plot_ = new PanelPartView(PanelPartView::Part::Plot, group);
    grid->addWidget(plot_, 4, 0, 1, 2);
    groups_->addWidget(group);
}

// Both texts are kept as pointers and translated anew on each call of the callback, so they must
// be literals or live as long as the group. The window is only the first parent: adding the group
// to groups_ moves it into the scrolled contents.
QGroupBox* TeachingViewsWindow::captionedGroup(const char* title, const char* toolTip) {
    auto* group = new QGroupBox(this);
    FollowLanguage(group, [group, title, toolTip] {
        group->setTitle(tr(title));
        group->setToolTip(tr(toolTip));
    });
    return group;
}

QCheckBox* TeachingViewsWindow::viewBox(QWidget* group, const QString& name) {
    auto* box = new QCheckBox(group);
    box->setObjectName(name);
    // Connected when the box is made, hence ahead of any other connection to it: clearing the
    // construction announces viewsChanged first and stops the player after that.
    connect(box, &QCheckBox::toggled, this, &TeachingViewsWindow::viewsChanged);
    return box;
}

int TeachingViewsWindow::stepsPerSecond() const {
    return speed_->value();
}

// Nothing is cached, so the result is always what the controls show. After closing, the boxes are
// clear but t and the comb's percentage keep their sliders' values.
ViewSettings TeachingViewsWindow::views() const {
    ViewSettings views;
    for (const auto& [curveType, box] : compared_) {
        SetCompared(views, curveType, box->isChecked());
    }
    views.construction = construction_->isChecked();
    views.hundredths = t_->value();
    views.basis = basis_->isChecked();
    views.comb = comb_->isChecked();
    views.combPercent = combScale_->value();
    views.joints = joints_->isChecked();
    views.osculating = osculating_->isChecked();
    views.length = length_->isChecked();
    views.ghost = ghost_->isChecked();
    return views;
}

QString TeachingViewsWindow::fieldText(Field field) const {
    const ParameterSlider& p = parameters_[static_cast<std::size_t>(field)];
    return localNumber(locale(), static_cast<double>(p.slider->value()) / p.stepsPerUnit);
}

void TeachingViewsWindow::showFieldTexts(const std::array<QString, 3>& texts) {
    const std::string separator = locale().decimalPoint().toStdString();
    for (int field = AlfaBeta1; field <= Stupen; ++field) {
        const ParameterSlider& p = parameters_[static_cast<std::size_t>(field)];
        const std::optional<double> value =
            ParseReal(texts[static_cast<std::size_t>(field)].toStdString(), separator);
        // A text that is no number leaves its slider where it was. A number is rounded to the
        // nearest step and held to the slider's ends: at 100 steps per unit 1.237 goes to step
        // 124, and 5 would be 500 but stops at 300. Clamping comes before the cast, so a huge
        // number cannot overflow the int.
        if (value) {
            const double position = std::clamp(std::round(*value * p.stepsPerUnit), 0.0,
                                               static_cast<double>(p.slider->maximum()));
            // Without the blocker the slider would answer with fieldChosen and overwrite the
            // user's text with the rounded or clamped value.
            const QSignalBlocker quiet(p.slider);
            p.slider->setValue(static_cast<int>(position));
        }
    }
}

void TeachingViewsWindow::showT(int hundredths, std::optional<int> pieces) {
    const QSignalBlocker quiet(t_);
    if (pieces) {
        // Three pieces give a maximum of 300; a count of 0 is taken as one piece, so the range is
        // never empty.
        t_->setMaximum(100 * std::max(*pieces, 1));
    } else if (hundredths > t_->maximum()) {
        // Rounds up to whole pieces: 250 gives 300, and 200 stays 200. The maximum thus remains a
        // multiple of 100, which showTLabel() relies on to count pieces.
        t_->setMaximum((hundredths + 99) / 100 * 100);
    }
    // A curve that lost pieces may no longer reach t, which then moves back to the curve's end.
    t_->setValue(std::min(hundredths, t_->maximum()));
    showTLabel();
}

void TeachingViewsWindow::showTLabel() {
    const int hundredths = t_->value();
    QString text = QStringLiteral("t = ") + localNumber(locale(), hundredths / 100.0);
    // Pieces are counted from 1, as the student counts them; t at a joint is the later piece's
    // start, and the curve's end the last piece's.
    const int pieces = t_->maximum() / 100;
    if (pieces > 1) {
        // With a maximum of 300, position 100 is index 1, shown as piece 2 of 3. Position 300
        // would be index 3 and is held to 2, shown as piece 3. A curve of one piece gets no such
        // text.
        const int piece = std::min(hundredths / 100, pieces - 1);
        text += tr(", usek %1 z %2").arg(piece + 1).arg(pieces);
    }
    tLabel_->setText(text);
}

void TeachingViewsWindow::turnEverythingOff() {
    // Stopped explicitly, because the blocked signals below keep the construction's box from
    // stopping it.
    player_->stop();
    for (const auto& [curveType, box] : compared_) {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    // A view's box belongs both in this list and in views(); one left out here would stay on after
    // the window closes.
    for (QCheckBox* box : {construction_, basis_, comb_, joints_, osculating_, length_, ghost_}) {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    // The comb's box was cleared silently, so its scale is brought into line by hand.
    showCombScale();
    // One signal for all the boxes together, so that listeners are told once and not for each box
    // cleared.
    emit viewsChanged();
}

}  // namespace telvor
