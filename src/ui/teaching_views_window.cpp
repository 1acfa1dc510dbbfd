/*
 * Builds a tool dialog of check boxes and sliders and turns what the user does there into signals;
 * it draws no curve itself. A box emits viewsChanged, the slider of t emits tMoved, and a
 * parameter slider emits fieldChosen with the text ready to write. The widgets themselves hold the
 * choices, and views() reads them afresh at each call. The other way round, showFieldTexts and
 * showPieces move the sliders with their signals blocked, so that what comes from outside is not
 * sent back as a choice.
 */
#include "ui/teaching_views_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "curves/curve_catalog.h"
#include "render/views/view_colours.h"
#include "state/number_text.h"
#include "ui/core_texts.h"
#include "ui/follow_language.h"

namespace telvor {
namespace {

QIcon swatch(Color colour) {
    QPixmap pixmap(12, 12);
    pixmap.fill(QColor(colour.r, colour.g, colour.b));
    return QIcon(pixmap);
}

// The slider counts whole steps from 0. What a step is worth is up to the caller: a hundredth for
// t, one part in stepsPerUnit for a parameter.
QSlider* horizontalSlider(QWidget* parent, const char* name, int maximum) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(0, maximum);
    slider->setMinimumWidth(180);
    return slider;
}

// Numbers as the user writes them: the locale's decimal separator, no digit grouping, no
// trailing zeros.
QString localNumber(QLocale locale, double value) {
    // The locale is a copy, so the option does not reach the caller's. The shortest form keeps
    // just the digits that identify the value: 0.5 gives "0,5" where the separator is a comma.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

TeachingViewsWindow::TeachingViewsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("UcebnePohlady"));
    FollowLanguage(this, [this] { setWindowTitle(tr("Ucebne pohlady")); });
    // The main window's font and number format, as every window of the program has them.
    setAttribute(Qt::WA_WindowPropagation);
    // The layout has to exist before the three create methods, which add their groups to it
    // through layout(). The order of the calls is the order from top to bottom.
    auto* layout = new QVBoxLayout(this);
    createCompare();
    createConstruction();
    createParameters();
    auto* buttons = new QDialogButtonBox(this);
    // Added without a caption, which the callback below sets. The reject role makes a click end in
    // reject(), and so in finished, like Escape.
    QPushButton* close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Zavriet"));
    FollowLanguage(close, [close] {
        close->setText(tr("Zavriet"));
        close->setToolTip(tr("Zavrie okno a vypne vsetky pohlady"));
    });
    // Enter on a slider or a box is no request to close.
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // However it closes (the button, Escape, its frame), every view goes off with it.
    connect(this, &QDialog::finished, this, &TeachingViewsWindow::turnEverythingOff);
}

void TeachingViewsWindow::createCompare() {
    auto* group = new QGroupBox(this);
    FollowLanguage(group, [group] {
        group->setTitle(tr("Porovnanie"));
        group->setToolTip(
            tr("Zaskrtnute krivky sa kreslia cez obrazok, kazda vo svojej farbe, z tych istych "
               "bodov a poli.\nKrivka, ktorej tlacidlo je stlacene, ostava modra. Legenda v "
               "lavom hornom rohu povie, preco\nniektora chyba: rovnake x, zle cislo, zly stupen, "
               "malo bodov, mimo rozsahu (body mimo\n64-bitoveho rozsahu), pretecenie, delenie "
               "nulou, neplatna operacia."));
    });
    auto* grid = new QGridLayout(group);
    for (int type = kLagrange; type <= kPiecewiseBezier; ++type) {
        const CurveKind* kind = FindCurve(type);
        QCheckBox* box =
            viewBox(group, QStringLiteral("Porovnaj") + QString::fromLatin1(kind->name));
        FollowLanguage(box, [box, kind] { box->setText(CurveCaption(*kind)); });
        box->setIcon(swatch(ComparedColour(type)));
        // The type less one gives both the place in two columns and the index that views() reads
        // back: type 4 has index 3, so row 1, column 1.
        grid->addWidget(box, (type - 1) / 2, (type - 1) % 2);
        compared_[static_cast<std::size_t>(type - 1)] = box;
    }
    layout()->addWidget(group);
}

void TeachingViewsWindow::createConstruction() {
    auto* group = new QGroupBox(this);
    FollowLanguage(group, [group] {
        group->setTitle(tr("Konstrukcia v bode t"));
        group->setToolTip(tr(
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
    });
    auto* grid = new QGridLayout(group);
    construction_ = viewBox(group, QStringLiteral("Konstrukcia"));
    FollowLanguage(construction_, [this] { construction_->setText(tr("Konstrukcia")); });
    // Positions are hundredths of t, so 100 covers one piece; showPieces widens the range for a
    // curve of more.
    t_ = horizontalSlider(group, "t", 100);
    // Page Up and Page Down move t by 0.1.
    t_->setPageStep(10);
    tLabel_ = new QLabel(group);
    tLabel_->setObjectName(QStringLiteral("tHodnota"));
    // Its piece and row are words.
    FollowLanguage(tLabel_, [this] { showT(); });
    // The label is renewed first, so whoever receives tMoved finds it already showing the new t.
    connect(t_, &QSlider::valueChanged, this, [this] {
        showT();
        emit tMoved();
    });
    grid->addWidget(construction_, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("t:"), group), 1, 0);
    grid->addWidget(t_, 1, 1);
    grid->addWidget(tLabel_, 2, 1);
    layout()->addWidget(group);
}

void TeachingViewsWindow::createParameters() {
    auto* group = new QGroupBox(this);
    FollowLanguage(group, [group] {
        group->setTitle(tr("Parametre"));
        group->setToolTip(
            tr("Posuvniky pisu cisla do poli Alfa,Beta1, Beta2 a Stupen a krivka sa prekresluje uz "
               "pocas tahania.\nCislo napisane do pola mimo rozsahu posuvnika v poli ostava.\n"
               "Bazove funkcie: vahy bodov v bode krivky, pre Bezier, B-spline, Lagrange a Newton "
               "cez cely rozsah\n(Newton ma tie iste L_j(x) ako Lagrange), inak cez jeden usek: "
               "kardinal a Beta spline styri body\nuseku (farby ako v konstrukcii), Ciastkova BK "
               "kubicke Bernsteinove polynomy, C2-Spline\nHermitove funkcie koncovych bodov a "
               "derivacii. Ciary su hodnoty 0 a 1, fialova ciara je t."));
    });
    auto* grid = new QGridLayout(group);
    // The rows stand in the order of Field, whose values index them in the loop below. A slider's
    // largest value is steps / stepsPerUnit. QT_TR_NOOP only marks a caption for translation; tr
    // looks it up when the label is set.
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
        // fieldText reads the slider and its scale from here, so the entry is filled before the
        // slider can report a move.
        parameters_[static_cast<std::size_t>(field)] = {slider, design.stepsPerUnit};
        connect(slider, &QSlider::valueChanged, this, [this, field] {
            emit fieldChosen(static_cast<Field>(field), fieldText(static_cast<Field>(field)));
        });
        auto* caption = new QLabel(group);
        // Capturing the bare pointer is enough: it points to a string literal, which outlives the
        // local table.
        FollowLanguage(caption, [caption, text = design.caption] { caption->setText(tr(text)); });
        grid->addWidget(caption, field, 0);
        grid->addWidget(slider, field, 1);
    }
    basis_ = viewBox(group, QStringLiteral("BazoveFunkcie"));
    FollowLanguage(basis_, [this] { basis_->setText(tr("Bazove funkcie")); });
    // Row 3 is the first one below the three sliders, which take rows 0 to 2.
    grid->addWidget(basis_, 3, 0, 1, 2);
    layout()->addWidget(group);
}

// The box reports each change of its state, also one made by the program. Code that must change it
// silently has to block its signals, as turnEverythingOff does.
QCheckBox* TeachingViewsWindow::viewBox(QWidget* group, const QString& name) {
    auto* box = new QCheckBox(group);
    box->setObjectName(name);
    connect(box, &QCheckBox::toggled, this, &TeachingViewsWindow::viewsChanged);
    return box;
}

// Takes a snapshot of the widgets. The position of t is included even while the construction is
// off.
ViewSettings TeachingViewsWindow::views() const {
    ViewSettings views;
    for (int type = kLagrange; type <= kPiecewiseBezier; ++type) {
        SetCompared(views, type, compared_[static_cast<std::size_t>(type - 1)]->isChecked());
    }
    views.construction = construction_->isChecked();
    views.hundredths = t_->value();
    views.basis = basis_->isChecked();
    return views;
}

QString TeachingViewsWindow::fieldText(Field field) const {
    const ParameterSlider& p = parameters_[static_cast<std::size_t>(field)];
    // The cast keeps the fraction: position 125 at 100 steps per unit is 1.25, where whole-number
    // division would give 1.
    return localNumber(locale(), static_cast<double>(p.slider->value()) / p.stepsPerUnit);
}

// Moves each slider to the nearest step for its field's text, read with the separator of this
// window's locale. A text that is no number leaves its slider where it was.
void TeachingViewsWindow::showFieldTexts(const std::array<QString, 3>& texts) {
    const std::string separator = locale().decimalPoint().toStdString();
    for (int field = AlfaBeta1; field <= Stupen; ++field) {
        const ParameterSlider& p = parameters_[static_cast<std::size_t>(field)];
        const std::optional<double> value =
            ParseReal(texts[static_cast<std::size_t>(field)].toStdString(), separator);
        if (value) {
            // Clamped while still a double, so that a huge number cannot overflow the int below.
            // With 100 steps per unit and a maximum of 300, 1.234 goes to 123 and 7.5 to 300.
            const double position = std::clamp(std::round(*value * p.stepsPerUnit), 0.0,
                                               static_cast<double>(p.slider->maximum()));
            // Unblocked, the move would emit fieldChosen and replace the user's text by the
            // slider's rounded value: 1.234 would turn into 1.23.
            const QSignalBlocker quiet(p.slider);
            p.slider->setValue(static_cast<int>(position));
        }
    }
}

// Gives t one unit for each piece: 3 pieces make the range 0 to 300, and a count below 1 is taken
// as one piece. A smaller range can pull t back to its new end; with the signals blocked nobody is
// told of that, so the label is renewed by hand.
void TeachingViewsWindow::showPieces(int pieces) {
    const QSignalBlocker quiet(t_);
    t_->setMaximum(100 * std::max(pieces, 1));
    showT();
}

void TeachingViewsWindow::showT() {
    const int hundredths = t_->value();
    QString text = QStringLiteral("t = ") + localNumber(locale(), hundredths / 100.0);
    if (t_->maximum() > 100) {
        // The end of the curve belongs to the last piece, not to one after it. With a maximum of
        // 300, position 250 is piece 2, row 50, and position 300 is piece 2, row 100.
        const int piece = std::min(hundredths / 100, t_->maximum() / 100 - 1);
        text += tr(" (usek %1, riadok %2)").arg(piece).arg(hundredths - 100 * piece);
    }
    tLabel_->setText(text);
}

// Clears the boxes silently and then emits viewsChanged once, instead of once for each box that
// was on. The signal comes even if none was. The slider of t keeps its position.
void TeachingViewsWindow::turnEverythingOff() {
    for (QCheckBox* box : compared_) {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    for (QCheckBox* box : {construction_, basis_}) {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    emit viewsChanged();
}

}  // namespace telvor
