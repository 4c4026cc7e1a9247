/*
 * Shows one panel per scan in a grid three wide, each panel holding the same nine pictures in the
 * same order. add() renders them from the energy-field view, correctAuraData() renews the energy
 * label of the newest panel, and prepareAll() runs once all scans are in, because it needs the
 * largest picture of each projection. From then on the buttons only change the index, worked out
 * by shownIndex(), that reloadProjections() passes to every panel. For saving, gridPicture()
 * paints the panels again into cells of fixed size, independent of their size on screen.
 */
#include "comparefieldswidget.h"

#include "analysisparams.h"
#include "auraimageinfo.h"
#include "aurawidget.h"
#include "colortable.h"
#include "datafile.h"
#include "multiimagepanel.h"
#include "programcolors.h"
#include "ui_comparefieldswidget.h"
#include "utils.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

CompareFieldsWidget::CompareFieldsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_CompareFieldsWidget>())
{
    ui->setupUi(this);
    auto *projections = new QButtonGroup(this);
    projections->setExclusive(true);
    for (QToolButton *button : { ui->CompareEFieldProjLeftButton, ui->CompareEFieldProjFrontButton,
                                 ui->CompareEFieldProjRightButton })
        projections->addButton(button);
    auto *palettes = new QButtonGroup(this);
    palettes->setExclusive(true);
    for (QToolButton *button :
         { ui->ShowOriginalImageButton, ui->ShowOldPaletteButton, ui->ShowNewPaletteButton })
        palettes->addButton(button);
    // Checked before the signals are connected, so this first choice triggers no reload.
    ui->ShowNewPaletteButton->setChecked(true);
    // A switch within an exclusive group toggles two buttons, so reloadProjections() runs twice
    // per change. That is harmless as it just reads the buttons and sets the picture; keep it free
    // of other effects.
    for (QToolButton *button : { ui->CompareEFieldProjLeftButton, ui->CompareEFieldProjFrontButton,
                                 ui->CompareEFieldProjRightButton, ui->ShowOriginalImageButton,
                                 ui->ShowOldPaletteButton, ui->ShowNewPaletteButton })
        connect(button, &QToolButton::toggled, this, &CompareFieldsWidget::reloadProjections);
    connect(ui->ShowOriginalImageButton, &QToolButton::toggled, this,
            &CompareFieldsWidget::originalImageToggled);
}

CompareFieldsWidget::~CompareFieldsWidget() = default;

void CompareFieldsWidget::add(const DataFile *file, AuraWidget *view)
{
    if (!file || !view)
        return;
    // The scan's creation time and person as its file would be named; right to left the label
    // keeps the date, the time and the name in their order.
    const QString top = file->scanLabel();
    auto *panel = new MultiImagePanel(this);
    panel->setBgColor(Qt::transparent);
    const AnalysisParams *analysis = file->analysisParams(false);
    // A scan without analysis parameters gets an energy of 0 in its label.
    const QString bottom = createEnergyText(analysis ? analysis->energy() : 0.0, true, false);
    const double scale = std::max(1.0, devicePixelRatioF());
    const int set = view->getSelectedAuraData();
    // The order of the loops fixes the picture index that shownIndex() and correctAuraData() count
    // on: palette 2 with projection 1 is the eighth picture, index 3 * 2 + 1 = 7.
    for (int palette = 0; palette < 3; ++palette)
        for (int projection = 0; projection < 3; ++projection)
            panel->addPicture(
                view->getAuraImage(set, projection, true, true, false, scale, ImagePaletteOptions(palette)),
                top, bottom);
    ui->CompareEfieldsLayout->addWidget(panel, nextRow, nextColumn);
    panels.append(panel);
    // The third panel of a row moves nextColumn to 3, which wraps to column 0 of the next row; a
    // fourth scan thus lands at row 1, column 0.
    if (++nextColumn > 2) {
        nextColumn = 0;
        ++nextRow;
    }
}

void CompareFieldsWidget::correctAuraData(AuraWidget *view)
{
    if (panels.isEmpty() || !view)
        return;
    const double energy = view->imageInfo(view->getSelectedAuraData(), 1).energy;
    const QString text = createEnergyText(energy, true, false);
    // These are the front projection in each of the three palettes. Only the last panel is
    // changed, so the call has to come before another scan is added.
    for (int index : { 1, 4, 7 })
        panels.constLast()->setBottomText(text, index);
}

void CompareFieldsWidget::prepareAll()
{
    int widths[3] = { -1, -1, -1 };
    int heights[3] = { -1, -1, -1 };
    for (const MultiImagePanel *panel : qAsConst(panels)) {
        // The sizes are taken from the first palette's three pictures; below, j % 3 applies them
        // to all nine, so index 5 uses the size of projection 2.
        for (int p = 0; p < 3 && p < panel->count(); ++p) {
            const QPixmap picture = panel->getImage(p);
            widths[p] = std::max(widths[p], picture.width());
            heights[p] = std::max(heights[p], picture.height());
        }
    }
    const double ratio = devicePixelRatioF();
    for (MultiImagePanel *panel : qAsConst(panels)) {
        for (int j = 0; j < panel->count(); ++j) {
            const int w = widths[j % 3];
            const int h = heights[j % 3];
            if (w <= 0 || h <= 0)
                continue;
            const QPixmap picture = panel->getImage(j);
            // The canvas has w * ratio real pixels but is painted in units of w: at a ratio of 2,
            // a width of 300 makes 600 pixels.
            QPixmap canvas(int(std::lround(w * ratio)), int(std::lround(h * ratio)));
            // The first palette's pictures get a black margin, matching the black panel that
            // originalImageToggled() sets for them; the others let the panel's colour through.
            canvas.fill(j < 3 ? QColor(Qt::black) : QColor(Qt::transparent));
            canvas.setDevicePixelRatio(ratio);
            {
                // The inner block ends the painter before the canvas is handed to the panel, as a
                // pixmap must not be copied while it is painted on.
                QPainter painter(&canvas);
                // Centres the picture: 260 wide on a canvas of 300 starts at 20.
                painter.drawPixmap((w - picture.width()) / 2, (h - picture.height()) / 2, picture);
            }
            panel->replacePicture(j, canvas, panel->getTopText(j), panel->getBottomText(j));
        }
    }
    ui->CompareEFieldProjFrontButton->setChecked(true);
    ui->ShowNewPaletteButton->setChecked(true);
    // The buttons send no signal if they were already checked, so the panels are told directly.
    reloadProjections();
}

void CompareFieldsWidget::reset()
{
    // A deleted widget leaves its layout by itself, so just the list and the next grid position
    // remain to be reset.
    qDeleteAll(panels);
    panels.clear();
    nextRow = 0;
    nextColumn = 0;
}

int CompareFieldsWidget::shownIndex() const
{
    // Left needs no test, being what remains when neither right nor front is checked. Right with
    // the old palette gives 2 + 3 = 5.
    const int projection = ui->CompareEFieldProjRightButton->isChecked() ? 2
        : ui->CompareEFieldProjFrontButton->isChecked()                  ? 1
                                                                         : 0;
    return projection + (ui->ShowOldPaletteButton->isChecked() ? 3 : 0)
        + (ui->ShowNewPaletteButton->isChecked() ? 6 : 0);
}

void CompareFieldsWidget::reloadProjections()
{
    const int index = shownIndex();
    for (MultiImagePanel *panel : qAsConst(panels))
        panel->changeImage(index);
}

void CompareFieldsWidget::originalImageToggled(bool checked)
{
    const QColor color = checked ? QColor(Qt::black) : ProgramColors::POffWhite;
    for (MultiImagePanel *panel : qAsConst(panels)) {
        if (panel->bgColor() == color)
            continue;
        panel->setBgColor(color);
        panel->update();
    }
}

QImage CompareFieldsWidget::gridPicture() const
{
    const int n = panels.size();
    if (n == 0)
        return QImage();
    // Up to three panels set the width themselves, more always use three columns. Five panels give
    // 3 columns and (5 - 1) / 3 + 1 = 2 rows.
    const int columns = n < 4 ? n : 3;
    const int rows = (n - 1) / 3 + 1;
    // Gaps lie between cells, not at the outer edge: five panels make 3 * 508 - 8 = 1516 by 708 +
    // 700 = 1408 pixels.
    QImage picture(columns * (CellWidth + CellGap) - CellGap,
                   (rows - 1) * (CellHeight + CellGap) + CellHeight, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int i = 0; i < rows; ++i) {
        for (int k = 0; k < columns; ++k) {
            // The last row may have free places, where there is no item and the picture stays
            // white.
            QLayoutItem *item = ui->CompareEfieldsLayout->itemAtPosition(i, k);
            auto *panel = item ? qobject_cast<MultiImagePanel *>(item->widget()) : nullptr;
            if (panel)
                panel->paintTo(
                    painter,
                    QRect((CellWidth + CellGap) * k, (CellHeight + CellGap) * i, CellWidth, CellHeight));
        }
    }
    return picture;
}

bool CompareFieldsWidget::saveAsPicture(const QString &fileName) const
{
    const QImage picture = gridPicture();
    return !picture.isNull() && picture.save(fileName, "PNG");
}
