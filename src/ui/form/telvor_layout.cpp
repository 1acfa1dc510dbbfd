// The window's controls, at the positions and sizes of its design (pixels of the client area).
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <vector>

#include "constructions/catalog.h"
#include "state/editor_state.h"
#include "state/program_title.h"
#include "ui/area/accessibility.h"
#include "ui/area/image_view.h"
#include "ui/form/caption_fit.h"
#include "ui/form/speed_button.h"
#include "ui/form/telvor.h"
#include "ui/form/window_fonts.h"
#include "ui/language/core_texts.h"
#include "ui/language/follow_language.h"
#include "ui/menus/main_menu.h"

namespace telvor {
namespace {

constexpr int kClientWidth = 792;   // an outer width of 800 on a 4-pixel frame
constexpr int kClientHeight = 554;  // an outer height of 600 below caption and menu bar

template <typename Widget>
Widget* place(Widget* widget, const char* name, QRect geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const char* text, QRect geometry) {
    return place(new QLabel(QString::fromLatin1(text), parent), name, geometry);
}

void paintText(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

void TTelvor::createControls() {
    setWindowTitle(QString(kProgramTitle));
    setFont(WindowFont());
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Moves over the bare client area run Move2; controls without tracking keep theirs.
    client->setMouseTracking(true);
    client->installEventFilter(this);
    setCentralWidget(client);

    Image = place(new ImageView(canvas_.image(), client), "Image",
                  QRect(24, 24, kDrawingWidth, kDrawingHeight));
    Image->setState(&state_);
    Image->setScene(&screen_);
    createCurveButtons();
    createFields();
    createCheckBoxes();
    createButtonsAndLabels();
    createBevels();
    menu_ = std::make_unique<MainMenu>(this, curveGroup_);
    arrangeTabOrder();
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    boundSizeByScreens();
}

// No screen shows more than its available size; a larger window only costs memory, enough of
// it at the largest sizes to bring the machine down. The design's size is always allowed. The
// bound follows the screens as they come, go and change.
void TTelvor::boundSizeByScreens() {
    QSize largest(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    for (QScreen* screen : QGuiApplication::screens()) {
        largest = largest.expandedTo(screen->availableSize());
        connect(screen, &QScreen::availableGeometryChanged, this, &TTelvor::boundSizeByScreens,
                Qt::UniqueConnection);
    }
    setMaximumSize(largest);
}

// One button for each curve of the catalog, in its order; the group knows each by its CurveType.
void TTelvor::createCurveButtons() {
    curveGroup_ = new QButtonGroup(this);
    curveGroup_->setExclusive(true);
    int top = 8;
    for (const CurveKind& kind : Curves()) {
        auto* button = new SpeedButton(centralWidget());
        button->setCheckable(true);
        // Like speed buttons a click never takes the focus from a parameter field; Tab reaches
        // them, and Space presses them.
        button->setFocusPolicy(Qt::TabFocus);
        curveGroup_->addButton(place(button, kind.button, QRect(704, top, 73, 25)), kind.number);
        top += 32;
        FollowLanguage(button, [button, kind = &kind] {
            button->setText(CurveCaption(*kind));
            FitCaption(button, WindowFont());
        });
    }
}

void TTelvor::createFields() {
    QWidget* client = centralWidget();
    Label6 = place(new QLabel(client), "Label6", QRect(712, 280, 45, 16));
    E3 = place(new QLineEdit(QStringLiteral("3"), client), "E3", QRect(704, 304, 65, 21));
    Label4 = place(new QLabel(client), "Label4", QRect(704, 336, 64, 16));
    E1 = place(new QLineEdit(QStringLiteral("1"), client), "E1", QRect(704, 360, 65, 21));
    Label5 = place(new QLabel(client), "Label5", QRect(712, 392, 38, 16));
    E2 = place(new QLineEdit(QStringLiteral("1"), client), "E2", QRect(704, 416, 65, 21));
    // Each label names its field, also for screen readers.
    const std::pair<QLabel*, QLineEdit*> labelled[] = {{Label6, E3}, {Label4, E1}, {Label5, E2}};
    for (const auto& [fieldLabel, field] : labelled) {
        fieldLabel->setBuddy(field);
        field->installEventFilter(this);
    }
    FollowLanguage(this, [this] {
        Label6->setText(tr("Stupen:"));
        Label4->setText(tr("Alfa,Beta1:"));
        Label5->setText(tr("Beta2:"));
        for (QLabel* caption : {Label4, Label5, Label6}) {
            FitCaption(caption, FieldLabelFont());
        }
    });
}

void TTelvor::createCheckBoxes() {
    QWidget* client = centralWidget();
    LomCiara = place(new QCheckBox(client), "LomCiara", QRect(696, 440, 89, 25));
    Riad = place(new QCheckBox(client), "Riad", QRect(696, 464, 89, 25));
    Vymazanie = place(new QCheckBox(client), "Vymazanie", QRect(696, 488, 89, 25));
    Vykr = place(new QCheckBox(client), "Vykr", QRect(696, 512, 89, 25));
    FollowLanguage(this, [this] {
        LomCiara->setText(tr("Lomena ciara"));
        Riad->setText(tr("Riadiace body"));
        Vymazanie->setText(tr("Vymazanie"));
        Vykr->setText(tr("Vykreslovanie"));
        for (QCheckBox* box : {LomCiara, Riad, Vymazanie, Vykr}) {
            FitCaption(box, WindowFont());
        }
    });
}

void TTelvor::createButtonsAndLabels() {
    QWidget* client = centralWidget();
    Res = place(new QPushButton(client), "Res", QRect(448, 488, 81, 49));
    Exit2 = place(new QPushButton(client), "Exit2", QRect(568, 488, 81, 49));
    // Enter presses the push button that has the focus, as Space does.
    for (QPushButton* button : {Res, Exit2}) {
        button->setAutoDefault(true);
    }
    FollowLanguage(this, [this] {
        Res->setText(tr("Reset"));
        Exit2->setText(tr("Koniec"));
        for (QPushButton* button : {Res, Exit2}) {
            FitCaption(button, WindowFont());
        }
    });

    QLabel* title = label(client, "Label1", "T E L V O R  2000", QRect(24, 496, 183, 25));
    title->setFont(TitleFont());
    QPalette palette = title->palette();
    palette.setColor(QPalette::Window, QColor(180, 180, 180));  // the classic active border
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    title->setPalette(palette);
    title->setAutoFillBackground(true);
    // Read as a name, not letter by letter.
    FollowLanguage(title, [title] { title->setAccessibleName(tr("Telvor 2000")); });

    QLabel* by = label(client, "Label2", "by", QRect(232, 488, 32, 38));
    by->setFont(ByFont());
    paintText(by, Qt::yellow);
    HideFromScreenReaders(by);

    QLabel* author = label(client, "Label3", "ZUBO", QRect(296, 488, 99, 38));
    author->setFont(AuthorFont());
    paintText(author, Qt::red);
    HideFromScreenReaders(author);
}

void TTelvor::createBevels() {
    struct Design {
        const char* name;
        QRect geometry;
    };
    const Design designs[] = {
        {"Bevel1", QRect(8, 16, 9, 465)},   {"Bevel2", QRect(16, 472, 673, 9)},
        {"Bevel3", QRect(8, 8, 673, 9)},    {"Bevel4", QRect(680, 8, 9, 465)},
        {"Bevel5", QRect(8, 488, 401, 41)},
    };
    for (const Design& design : designs) {
        auto* bevel = new QFrame(centralWidget());
        bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        place(bevel, design.name, design.geometry)->lower();
        HideFromScreenReaders(bevel);
    }
}

// "Koniec" first: it has the focus when the window first opens. The curve buttons and the
// drawing area come after the design's controls, so that Shift+Tab from "Koniec" reaches the
// area.
void TTelvor::arrangeTabOrder() {
    std::vector<QWidget*> order{Exit2, Vykr, Res, LomCiara, Riad, E1, E2, E3, Vymazanie};
    for (QAbstractButton* button : curveGroup_->buttons()) {
        order.push_back(button);
    }
    order.push_back(Image);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    Exit2->setFocus();
}

}  // namespace telvor
