#include "teethwidget.h"

#include "drawingutils.h"
#include "programcolors.h"
#include "teethoutlines.h"
#include "tooth.h"

#include <QFontMetrics>

static void initChartResources()
{
    Q_INIT_RESOURCE(charts);
}

TeethWidget::TeethWidget(QWidget *parent)
    : ImageNotesWidget(parent)
{
    initChartResources();
    QFont textFont = font();
    textFont.setPointSize(14);
    setFont(textFont);
    setVectorImage(QStringLiteral(":/images/teeth.svg"));
    const QFontMetrics metrics(textFont);
    setMargin(qMax(metrics.horizontalAdvance(QStringLiteral("AA")), metrics.height()));

    addItem(new ImageNoteItemText(tr("Upper"), -1, QPointF(0.5, 70.0 / 256), this));
    addItem(new ImageNoteItemText(tr("Lower"), -1, QPointF(0.5, 186.0 / 256), this));
    static const QPointF upper[8]
        = { { 67, -3 }, { 45, 6 }, { 29, 19 }, { 18, 34 }, { 10, 50 }, { 3, 67 }, { -1, 89 }, { -2, 111 } };
    static const QPointF lower[8] = { { 69, 260 }, { 49, 255 }, { 32, 244 }, { 20, 229 },
                                      { 11, 214 }, { 4, 197 },  { -1, 177 }, { -2, 155 } };
    for (int n = 1; n <= 8; ++n) {
        const QPointF up(upper[n - 1].x() / 160, upper[n - 1].y() / 256);
        const QPointF down(lower[n - 1].x() / 160, lower[n - 1].y() / 256);
        addItem(new ImageNoteItemText(QStringLiteral("1%1").arg(n), -1, up, this));
        addItem(new ImageNoteItemText(QStringLiteral("2%1").arg(n), -1, QPointF(1 - up.x(), up.y()), this));
        addItem(new ImageNoteItemText(QStringLiteral("4%1").arg(n), -1, down, this));
        addItem(
            new ImageNoteItemText(QStringLiteral("3%1").arg(n), -1, QPointF(1 - down.x(), down.y()), this));
    }

    const auto &outlines = teethOutlines();
    for (int index = TeethCount - 1; index >= 0; --index) {
        QVector<ImageNoteItemPathItem> relative = outlines.at(index);
        for (ImageNoteItemPathItem &step : relative) {
            for (int k = 0; k + 1 < step.points.size(); k += 2) {
                step.points[k] /= 160;
                step.points[k + 1] *= 0.00390625;
            }
        }
        addPath(relative, index);
    }
}

void TeethWidget::addPath(const QVector<ImageNoteItemPathItem> &outline, int uid)
{
    auto *fill = new ImageNoteItemPath(outline, uid + FillUid, this);
    fill->setPenColor(Qt::transparent);
    fill->setBrushColor(Qt::transparent);
    fill->setSelectedPenColor(Qt::transparent);
    fill->setSelectedBrushColor(Qt::transparent);
    addItem(fill);

    auto *shape = new ImageNoteItemPath(outline, uid, this);
    shape->setSelectable(true);
    QColor highlight = ProgramColors::PHighlight;
    highlight.setAlpha(128);
    shape->setSelectedBrushColor(highlight);
    shape->setSelectedPenColor(ProgramColors::PDarkBlue);
    shape->setPenColor(Qt::transparent);
    shape->setBrushColor(Qt::transparent);
    addItem(shape);
}

bool TeethWidget::load(const QVector<Tooth *> &teeth)
{
    // Every tooth starts clear, so a shorter list never keeps colours of an earlier scan.
    if (!teeth.isEmpty()) {
        for (int j = 0; j < TeethCount; ++j)
            setItemColor(FillUid + j, false, false, Qt::transparent);
    }
    for (int j = 0; j < teeth.size() && j < TeethCount; ++j) {
        QColor colour = getEnergyColor(teeth.at(j)->value());
        colour.setAlpha(128);
        setItemColor(FillUid + j, false, false, colour);
    }
    return !teeth.isEmpty();
}
