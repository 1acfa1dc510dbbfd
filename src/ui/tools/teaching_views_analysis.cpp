// The tool window's group "Rozbor": what tells the constructions apart (the curvature comb with
// its scale, the continuity at the joints, the osculating circle at t, the arc length, the curve
// before a drag) and the words the analysis says about the current curve.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/language/follow_language.h"
#include "ui/tools/analysis_words_view.h"
#include "ui/tools/animation_player.h"
#include "ui/tools/teaching_views_window.h"

namespace telvor {

void TeachingViewsWindow::createAnalysis() {
    QGroupBox* group = captionedGroup(
        QT_TR_NOOP("Rozbor"),
        QT_TR_NOOP("Co odlisuje konstrukcie: ako sa krivka ohyba, ako su spojene jej useky a aka "
                   "je dlha.\nSlova rozboru su v zozname pod polickami; co sa neda urcit, zoznam "
                   "povie aj preco."));
    auto* grid = new QGridLayout(group);
    const struct {
        QCheckBox** box;
        const char* name;
        const char* caption;
        const char* toolTip;
    } designs[] = {
        {&comb_, "Hreben", QT_TR_NOOP("Hreben krivosti"),
         QT_TR_NOOP("Na kazdej vzorke krivky zub kolmo na krivku, dlhy podla krivosti: kde sa "
                    "krivka ohyba viac,\nzub je dlhsi; kde sa ohyba na druhu stranu, zub je na "
                    "druhej strane krivky.\nPri mierke 100 % ma najdlhsi zub asi 60 pixelov.")},
        {&joints_, "Spoje", QT_TR_NOOP("Spojitost v spojoch"),
         QT_TR_NOOP("Pri kazdom spoji dvoch usekov trieda spojitosti: Ck, ked sa zhoduju "
                    "derivacie az po k-tu,\nGk, ked sa zhoduje smer dotycnice (G1) a aj krivost "
                    "(G2). Zoznam pod polickami ich vymenuje.")},
        {&osculating_, "Oskulacna", QT_TR_NOOP("Oskulacna kruznica v t"),
         QT_TR_NOOP("V bode t (posuvnik t a Prehrat v skupine Konstrukcia v bode t) jednotkova "
                    "dotycnica, normala\na oskulacna kruznica, ktora sa krivky dotyka "
                    "najtesnejsie. Krivost a polomer su v zozname.")},
        {&length_, "Dlzka", QT_TR_NOOP("Dlzka krivky"),
         QT_TR_NOOP("Dlzka celej krivky a kazdeho jej useku v pixeloch, v zozname pod "
                    "polickami.")},
        {&ghost_, "PredTahom", QT_TR_NOOP("Krivka pred tahom"),
         QT_TR_NOOP("Kym sa bod taha, svetla krivka pod obrazkom ukazuje krivku, aka bola na "
                    "zaciatku tahu.")},
    };
    int row = 0;
    for (const auto& design : designs) {
        QCheckBox* box = viewBox(group, QString::fromLatin1(design.name));
        *design.box = box;
        FollowLanguage(box, [box, caption = design.caption, toolTip = design.toolTip] {
            box->setText(tr(caption));
            box->setToolTip(tr(toolTip));
        });
        grid->addWidget(box, row++, 0, 1, 2);
        if (box == comb_) {
            // The comb's scale, under its box and in the keyboard's order after it.
            combScale_ = new QSlider(Qt::Horizontal, group);
            combScale_->setObjectName(QStringLiteral("HrebenMierka"));
            combScale_->setRange(kLeastCombPercent, kMostCombPercent);
            combScale_->setValue(ViewSettings().combPercent);
            combScale_->setSingleStep(5);
            combScale_->setPageStep(50);
            combScale_->setMinimumWidth(kSliderWidth);
            auto* caption = new QLabel(group);
            caption->setBuddy(combScale_);
            combScaleLabel_ = new QLabel(group);
            combScaleLabel_->setObjectName(QStringLiteral("HrebenMierkaHodnota"));
            combScaleLabel_->setMinimumWidth(
                combScaleLabel_->fontMetrics().horizontalAdvance(QStringLiteral("400 %")));
            FollowLanguage(caption, [this, caption] {
                caption->setText(tr("Mierka hrebena:"));
                showCombScale();
                combScale_->setToolTip(
                    tr("Dlzka zubov v percentach automatickej mierky (pri 100 % ma najdlhsi zub "
                       "asi 60 pixelov)."));
            });
            // The slider on a line of its own, so that the group is no wider than the others.
            grid->addWidget(caption, row, 0);
            grid->addWidget(combScaleLabel_, row++, 1, Qt::AlignRight);
            grid->addWidget(combScale_, row++, 0, 1, 2);
            connect(combScale_, &QSlider::valueChanged, this, [this] {
                showCombScale();
                emit combScaleMoved();
            });
            connect(comb_, &QCheckBox::toggled, this, &TeachingViewsWindow::showCombScale);
        }
    }
    // The osculating circle follows t as the construction does, the player included.
    connect(osculating_, &QCheckBox::toggled, this, [this] {
        if (!followsT()) {
            player_->stop();
        }
    });
    analysisWords_ = new AnalysisWordsView(group);
    grid->addWidget(analysisWords_, row, 0, 1, 2);
    showCombScale();
    groups_->addWidget(group);
}

void TeachingViewsWindow::showCombScale() {
    combScale_->setEnabled(comb_->isChecked());
    combScaleLabel_->setEnabled(comb_->isChecked());
    // Slovak writes a space before the percent sign, English none.
    combScaleLabel_->setText(tr("%1 %").arg(combScale_->value()));
}

}  // namespace telvor
