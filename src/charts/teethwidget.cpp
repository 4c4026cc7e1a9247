/*
 * Draws the tooth chart out of picture items. The constructor loads the picture, then adds the
 * arch captions, the numbers and, through addPath, two items per tooth. Positions and outlines
 * come in 160 x 256 drawing units and are divided down to fractions of the picture, the form the
 * items receive. load creates nothing: it only recolours the fill items, which it finds by uid, so
 * the uids given in addPath and those used in load must agree.
 */
#include "teethwidget.h"

#include "drawingutils.h"
#include "programcolors.h"
#include "teethoutlines.h"
#include "tooth.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QTransform>

// Q_INIT_RESOURCE declares a function at the place where it is expanded, so it has to stand in a
// function outside every namespace; moved into the anonymous one below, it would not link.
static void initChartResources()
{
    Q_INIT_RESOURCE(charts);
}

namespace {

// A tooth number beside the arch. It stands where the chart places it; where its text, at the size
// the chart is drawn, would reach over the teeth of its arch or the gum around them, it moves
// outwards until it is clear: sideways beside canines, premolars and molars, up or down beside the
// incisors. The way out is measured once per picture frame.
class ToothNumberItem : public ImageNoteItemText
{
public:
    // The teeth are given as fractions of the picture, and outward is a step of one pixel along
    // one axis. The uid is -1, as for the arch captions, so a number never shares a uid with a
    // tooth.
    ToothNumberItem(const QString &text, const QPointF &position, const QPointF &outward,
                    const QVector<QPainterPath> &teeth, QObject *parent)
        : ImageNoteItemText(text, -1, position, parent)
        , m_outward(outward)
        , m_teeth(teeth)
    {
    }

    void calcRect(const QRect &frame, double scale, QPainter &painter) override
    {
        // The base class places the text first; the cached offset is then added on every call,
        // including those that skip the measuring.
        ImageNoteItemText::calcRect(frame, scale, painter);
        // The text size is compared too, because a font change can alter it while frame and scale
        // stay the same. m_scale starts at 0, which no positive scale matches, so the first such
        // call always measures.
        if (frame != m_frame || !qFuzzyCompare(scale, m_scale) || rect().size() != m_size) {
            m_frame = frame;
            m_scale = scale;
            m_size = rect().size();
            m_offset = clearOffset(frame, scale);
        }
        setRect(rect().translated(m_offset));
    }

private:
    // Moves a copy of the text box outwards one step at a time until it meets no tooth, and
    // returns the distance in pixels. The item's own rect is left alone; calcRect shifts it.
    QPoint clearOffset(const QRect &frame, double scale) const
    {
        if (frame.width() <= 0 || frame.height() <= 0 || scale <= 0)
            return QPoint();
        // The teeth as drawn (the outlines' own scaling), and the gum's rim of about four units
        // around them plus a pixel as the distance to keep.
        const double width = qRound(frame.width() / scale);
        const double height = qRound(frame.height() / scale);
        QTransform transform;
        transform.translate(frame.left(), frame.top());
        transform.scale(width, height);
        QVector<QPainterPath> teeth;
        for (const QPainterPath &tooth : m_teeth)
            teeth << transform.map(tooth);
        // With the teeth drawn 320 pixels wide this is 1 + 4 * 320 / 160 = 9 pixels on each side
        // of the text.
        const double gap = 1 + 4 * width / 160;
        QRectF box = QRectF(rect()).adjusted(-gap, -gap, gap, gap);
        QPoint offset;
        // Bounds the search: a text of 20 x 18 pixels gets at most 2 * 38 = 76 steps. If it is
        // still not clear by then, the offset reached so far is used.
        const int limit = 2 * (rect().width() + rect().height());
        for (int step = 0; step < limit; ++step) {
            bool clear = true;
            for (const QPainterPath &tooth : qAsConst(teeth)) {
                if (tooth.intersects(box)) {
                    clear = false;
                    break;
                }
            }
            if (clear)
                break;
            // Box and offset must advance together. toPoint rounds, so outward needs whole-number
            // components, as the constructor passes.
            box.translate(m_outward);
            offset += m_outward.toPoint();
        }
        return offset;
    }

    QPointF m_outward;
    QVector<QPainterPath> m_teeth;
    QRect m_frame;
    double m_scale = 0;
    QSize m_size;
    QPoint m_offset;
};

// Turns outline steps into a path in fractions of the picture: type 0 moves, 1 draws a line, 2 a
// cubic curve. The point (80, 128) becomes (0.5, 0.5). A step of another type or with too few
// numbers is skipped.
QPainterPath teethUnitPath(const QVector<ImageNoteItemPathItem> &steps)
{
    QPainterPath path;
    for (const ImageNoteItemPathItem &step : steps) {
        const QVector<double> &p = step.points;
        if (step.type == 0 && p.size() >= 2)
            path.moveTo(p[0] / 160, p[1] / 256);
        else if (step.type == 1 && p.size() >= 2)
            path.lineTo(p[0] / 160, p[1] / 256);
        else if (step.type == 2 && p.size() >= 6)
            path.cubicTo(p[0] / 160, p[1] / 256, p[2] / 160, p[3] / 256, p[4] / 160, p[5] / 256);
    }
    return path;
}

} // namespace

TeethWidget::TeethWidget(QWidget *parent)
    : ImageNotesWidget(parent)
{
    // The resources must be registered before setVectorImage below opens its ":/" path.
    initChartResources();
    QFont textFont = font();
    textFont.setPointSize(14);
    setFont(textFont);
    setVectorImage(QStringLiteral(":/images/teeth.svg"));
    const QFontMetrics metrics(textFont);
    // Some number positions lie outside the drawing, such as y = -3 or y = 260 of 256, so the
    // margin follows the font size.
    setMargin(qMax(metrics.horizontalAdvance(QStringLiteral("AA")), metrics.height()));

    addItem(new ImageNoteItemText(tr("Upper"), -1, QPointF(0.5, 70.0 / 256), this));
    addItem(new ImageNoteItemText(tr("Lower"), -1, QPointF(0.5, 186.0 / 256), this));
    // Positions for the left half of the picture in drawing units, entry n - 1 for the number
    // ending in n. The right half mirrors them: 67 / 160 = 0.41875 on the left gives 0.58125 on
    // the right.
    static const QPointF upper[8]
        = { { 67, -3 }, { 45, 6 }, { 29, 19 }, { 18, 34 }, { 10, 50 }, { 3, 67 }, { -1, 89 }, { -2, 111 } };
    static const QPointF lower[8] = { { 69, 260 }, { 49, 255 }, { 32, 244 }, { 20, 229 },
                                      { 11, 214 }, { 4, 197 },  { -1, 177 }, { -2, 155 } };
    // Numbers keep clear of the teeth of their own arch (indices 0..15 upper, 16..31 lower).
    const auto &outlines = teethOutlines();
    QVector<QPainterPath> upperTeeth;
    QVector<QPainterPath> lowerTeeth;
    for (int index = 0; index < TeethCount; ++index)
        (index < TeethCount / 2 ? upperTeeth : lowerTeeth) << teethUnitPath(outlines.at(index));
    for (int n = 1; n <= 8; ++n) {
        const QPointF up(upper[n - 1].x() / 160, upper[n - 1].y() / 256);
        const QPointF down(lower[n - 1].x() / 160, lower[n - 1].y() / 256);
        // Numbers ending in 1 or 2 move vertically, the others sideways: 12 goes up, 32 down, 14
        // left and 24 right.
        const bool front = n <= 2;
        const QPointF left = front ? QPointF(0, -1) : QPointF(-1, 0);
        const QPointF right = front ? QPointF(0, -1) : QPointF(1, 0);
        const QPointF below = front ? QPointF(0, 1) : QPointF(-1, 0);
        const QPointF belowRight = front ? QPointF(0, 1) : QPointF(1, 0);
        addItem(new ToothNumberItem(QStringLiteral("1%1").arg(n), up, left, upperTeeth, this));
        addItem(new ToothNumberItem(QStringLiteral("2%1").arg(n), QPointF(1 - up.x(), up.y()), right,
                                    upperTeeth, this));
        addItem(new ToothNumberItem(QStringLiteral("4%1").arg(n), down, below, lowerTeeth, this));
        addItem(new ToothNumberItem(QStringLiteral("3%1").arg(n), QPointF(1 - down.x(), down.y()), belowRight,
                                    lowerTeeth, this));
    }

    for (int index = TeethCount - 1; index >= 0; --index) {
        // A copy, because teethOutlines hands out a shared constant table that must stay in
        // drawing units.
        QVector<ImageNoteItemPathItem> relative = outlines.at(index);
        for (ImageNoteItemPathItem &step : relative) {
            for (int k = 0; k + 1 < step.points.size(); k += 2) {
                step.points[k] /= 160;
                // 0.00390625 is 1 / 256, the height counterpart of the division by 160.
                step.points[k + 1] *= 0.00390625;
            }
        }
        addPath(relative, index);
    }
}

// Expects an outline already in fractions of the picture. Tooth 5 gets a fill with uid 1005, which
// load colours, and a selectable shape with uid 5, which shows only the selection.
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
    // Half transparent, so the energy colour of the fill can show through a selected tooth. The
    // alpha is set on a local copy of the program colour.
    highlight.setAlpha(128);
    shape->setSelectedBrushColor(highlight);
    shape->setSelectedPenColor(ProgramColors::PDarkBlue);
    shape->setPenColor(Qt::transparent);
    shape->setBrushColor(Qt::transparent);
    addItem(shape);
}

// Returns whether there was a tooth to show. An empty list leaves the present colours as they are,
// and entries after the 32nd are ignored. The pointers are dereferenced unchecked, so they must
// not be null.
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
