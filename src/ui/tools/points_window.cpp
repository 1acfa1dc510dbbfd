#include "ui/tools/points_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "ui/language/follow_language.h"

namespace telvor {
namespace {

enum Column { Number, X, Y };

// The width of the window's contents at its smallest useful size: room for a coordinate such as
// -1000000 in each column.
constexpr int kCompactWidth = 210;

// The table's height when the window opens with few points.
constexpr int kOpeningTableHeight = 240;

// A table that asks for the room all its rows take (at least its opening height), and gives way
// to a refusal below it: the window's layout shrinks it, and it scrolls, rather than letting the
// refusal's lines cross it.
class PointsTable : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;

    QSize sizeHint() const override {
        QSize hint = QTableWidget::sizeHint();
        const int rows =
            horizontalHeader()->sizeHint().height() + verticalHeader()->length() + 2 * frameWidth();
        hint.setHeight(std::max(kOpeningTableHeight, rows));
        return hint;
    }
};

// Plain numbers, as in point files: a group separator would read like a second coordinate.
QString coordinate(int value) {
    return QString::number(value);
}

}  // namespace

PointsWindow::PointsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Body"));
    // The main window's font and number format, as every window of the program has them.
    setAttribute(Qt::WA_WindowPropagation);
    auto* layout = new QVBoxLayout(this);

    hint_ = new QLabel(this);
    layout->addWidget(hint_);

    table_ = new PointsTable(0, 3, this);
    table_->setObjectName(QStringLiteral("BodyTable"));
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    hint_->setBuddy(table_);
    connect(table_, &QTableWidget::itemChanged, this, &PointsWindow::takeTyped);
    layout->addWidget(table_);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("BodyMessage"));
    message_->setWordWrap(true);
    layout->addWidget(message_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("BodyZavriet"));
    // Enter in the table is no request to close.
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    FollowLanguage(this, [this, close] {
        setWindowTitle(tr("Body"));
        hint_->setText(tr("Suradnice bodov: napiste cislo do stlpca x alebo y a stlacte Enter.\n"
                          "Bod moze lezat aj mimo plochy, od %1 do %2.")
                           .arg(-kCoordinateLimit)
                           .arg(kCoordinateLimit));
        table_->setAccessibleName(tr("Body"));
        table_->setHorizontalHeaderLabels({tr("Bod"), QStringLiteral("x"), QStringLiteral("y")});
        close->setText(tr("Zavriet"));
        showRefusal();
    });
}

void PointsWindow::setCompact(bool compact) {
    hint_->setWordWrap(compact);
    for (QWidget* part : {static_cast<QWidget*>(hint_), static_cast<QWidget*>(table_)}) {
        part->setMaximumWidth(compact ? kCompactWidth : QWIDGETSIZE_MAX);
    }
    layout()->activate();
    adjustSize();
}

void PointsWindow::showPoints(const std::vector<TPoint>& points) {
    const QScopedValueRollback<bool> showing(showing_, true);
    shown_ = points;
    const int before = table_->rowCount();
    table_->setRowCount(static_cast<int>(points.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        showCell(row, Number, QString::number(row));
        showCell(row, X, coordinate(points[row].X));
        showCell(row, Y, coordinate(points[row].Y));
    }
    if (table_->rowCount() != before) {
        table_->updateGeometry();
    }
}

void PointsWindow::showCell(int row, int column, const QString& text) {
    QTableWidgetItem* cell = table_->item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        if (column == Number) {
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        }
        table_->setItem(row, column, cell);
    }
    if (cell->text() != text) {
        cell->setText(text);
    }
}

// A whole number within the range of point files, in the window's number format; anything else
// is refused with a word, and the cell shows the point as it is.
void PointsWindow::takeTyped(QTableWidgetItem* cell) {
    const int row = cell->row();
    if (showing_ || cell->column() == Number || row >= static_cast<int>(shown_.size())) {
        return;
    }
    const QString typed = cell->text();
    bool isNumber = false;
    const int value = locale().toInt(typed.trimmed(), &isNumber);
    if (!isNumber || std::abs(value) > kCoordinateLimit) {
        refuse(typed);
        return;
    }
    refused_.reset();
    showRefusal();
    TPoint moved = shown_[row];
    (cell->column() == X ? moved.X : moved.Y) = value;
    emit pointTyped(row, moved.X, moved.Y);
}

void PointsWindow::refuse(const QString& typed) {
    refused_ = typed;
    showRefusal();
    const std::vector<TPoint> points = shown_;
    showPoints(points);
}

void PointsWindow::showRefusal() {
    if (!refused_) {
        message_->clear();
        return;
    }
    message_->setText(tr("\"%1\" nie je cele cislo od %2 do %3; bod ostal, kde bol.")
                          .arg(*refused_)
                          .arg(-kCoordinateLimit)
                          .arg(kCoordinateLimit));
}

}  // namespace telvor
