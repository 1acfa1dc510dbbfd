// How the window looks: captions that fit their controls, the faces of the design or their
// stand-ins, the curve button that is down, and the save dialog with its picture preview.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "caption_check.h"
#include "state/fpu.h"
#include "ui/work/save_picture_dialog.h"
#include "window_harness.h"

using namespace telvor::test;

namespace {

// The mean lightness of a band along the edges of a picture of a control: its top and left
// edges, or its bottom and right ones.
double edgeLightness(const QImage& picture, bool topLeft, int band) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inBand = topLeft
                                    ? (x < band || y < band)
                                    : (x >= picture.width() - band || y >= picture.height() - band);
            if (inBand) {
                sum += QColor(picture.pixel(x, y)).lightnessF();
                ++count;
            }
        }
    }
    return sum / count;
}

}  // namespace

class LooksTest : public QObject {
    Q_OBJECT

  private slots:
    // The file dialog keeps its column widths in the settings; every run starts from Qt's own.
    void initTestCase() {
        telvor::InitFpu();
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      "/QtProject.conf");
    }

    void captionsFitTheirControls_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"Lagrange", "Newton", "Bezier", "Splajn", "kardinal", "Beta",  "bspline",
              "ciastBK",  "Label6", "Label4", "Label5", "LomCiara", "Riad",  "Vymazanie",
              "Vykr",     "Res",    "Exit2",  "Label1", "Label2",   "Label3"}) {
            QTest::newRow(name) << name;
        }
    }
    void captionsFitTheirControls() {
        QFETCH(QString, name);
        WindowHarness h;
        verifyCaptionFits(h.control(name.toLatin1().constData()));
    }

    void menuEntriesUseTheMenuBarsFont() {
        WindowHarness h;
        const QMenuBar* bar = h.w().menuBar();
        const QMenu* file = bar->actions().constFirst()->menu();
        QCOMPARE(QFontInfo(file->font()).family(), QFontInfo(bar->font()).family());
        QCOMPARE(QFontInfo(file->font()).pixelSize(), QFontInfo(bar->font()).pixelSize());
    }

    void byIsWrittenInAScript() {
        WindowHarness h;
        const QFont by = h.control("Label2")->font();
        QVERIFY(by.italic());
        if (!QFontDatabase::hasFamily("TeX Gyre Chorus")) {
            QSKIP("TeX Gyre Chorus (fonts-texgyre) is not installed; the fallback is in use");
        }
        QCOMPARE(QFontInfo(by).family(), QString("TeX Gyre Chorus"));
    }

    // Like a pressed speed button, the button that is down is lit from the top left: its top
    // and left edges lie in shadow, its bottom and right ones in light. One that is up is not.
    void theCurveButtonThatIsDownLooksSunken() {
        WindowHarness h;
        h.press("Beta");
        const QImage down = h.control("Beta")->grab().toImage();
        const QImage up = h.control("Newton")->grab().toImage();
        QVERIFY2(edgeLightness(down, true, 2) + 0.1 < edgeLightness(down, false, 2),
                 "the button that is down is not sunken");
        QVERIFY2(edgeLightness(up, true, 2) >= edgeLightness(up, false, 2),
                 "a button that is up looks sunken");
    }

    // The dialog shows the picture file that the user selects, and nothing for a file that is no
    // picture; it opens wide enough that every column of its lists shows its texts whole.
    void theSaveDialogPreviewsTheSelectedPicture() {
        QTemporaryDir dir;
        QImage blue(649, 441, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(dir.filePath("blue.bmp"), "BMP"));
        QFile notes(dir.filePath("notes.bmp"));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("no picture") > 0);
        notes.close();

        WindowHarness h;
        bool answered = false;
        h.answerSave = [&](QFileDialog& dialog) {
            answered = true;
            auto* saveDialog = qobject_cast<telvor::SavePictureDialog*>(&dialog);
            [&] {
                QVERIFY(saveDialog);
                saveDialog->setDirectory(dir.path());
                saveDialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(saveDialog));
                checkPreview(*saveDialog);
                checkColumnsShowWholeTexts(*saveDialog);
            }();
            return QDialog::Rejected;
        };
        h.w().findChild<QAction*>("SavePicture1")->trigger();
        QVERIFY(answered);
    }

  private:
    void clickOn(QTreeView& files, const QString& name) {
        const QAbstractItemModel* model = files.model();
        for (int row = 0; row < model->rowCount(files.rootIndex()); ++row) {
            const QModelIndex file = model->index(row, 0, files.rootIndex());
            if (file.data().toString() == name) {
                QTest::mouseClick(files.viewport(), Qt::LeftButton, {},
                                  files.visualRect(file).center());
                return;
            }
        }
        QFAIL(qPrintable(name + " is not in the file list"));
    }

    void checkPreview(telvor::SavePictureDialog& dialog) {
        auto* files = dialog.findChild<QTreeView*>("treeView");
        QVERIFY(files);
        QTRY_COMPARE(files->model()->rowCount(files->rootIndex()), 2);

        clickOn(*files, "blue.bmp");
        QTRY_VERIFY(!dialog.preview().isNull());
        const QImage shown = dialog.preview().toImage();
        QVERIFY(shown.width() <= 200 && shown.height() <= 136);
        QVERIFY(qAbs(shown.width() * 441 - shown.height() * 649) <= 649);  // the proportions
        QCOMPARE(shown.pixel(shown.rect().center()), kBluePixel);

        clickOn(*files, "notes.bmp");
        QTRY_VERIFY(dialog.preview().isNull());
    }

    void checkColumnsShowWholeTexts(telvor::SavePictureDialog& dialog) {
        auto* files = dialog.findChild<QTreeView*>("treeView");
        dialog.setViewMode(QFileDialog::Detail);
        QTRY_VERIFY(files->isVisible());
        const QAbstractItemView* view = files;  // where sizeHintForColumn is public
        for (int column = 0; column < files->header()->count(); ++column) {
            QVERIFY2(files->header()->sectionSize(column) >= view->sizeHintForColumn(column),
                     qPrintable(QString("column %1 of the file list is cut short").arg(column)));
        }
        auto* places = dialog.findChild<QAbstractItemView*>("sidebar");
        QVERIFY(places);
        QVERIFY2(places->viewport()->width() >= places->sizeHintForColumn(0),
                 "the places on the left are cut short");
    }
};

QTEST_MAIN(LooksTest)
#include "looks_test.moc"
