#pragma once

// State and drawing of the organ sector diagram: two mirrored circles ("Left" counter-clockwise,
// "Right" clockwise from the top), one sector and spoke per organ value, a closed curve per
// overlaid scan over value zones, grid circles and labels. The zones, grid, labels and mean boxes
// are painted once into a cached background; the curves and the hover wedge on every paint.

#include "fingertype.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPixmap>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

class DataFile;
class QEvent;
class QMouseEvent;
class QPaintDevice;
class QPainter;

struct DiagramValue
{
    QString name;
    double value = 0;
    FingerType::Type finger = FingerType::FINGER_1R;
    int sector = 0;
};

struct DiagramSector
{
    QColor color;
    int index = 0;
};

struct DiagramZone
{
    QColor color;
    double value = 0;
};

struct DiagramDataSet
{
    double leftValue = 0;
    double rightValue = 0;
    double hs = -100.0;
    int age = 0;
    QVector<DiagramValue> leftValues;
    QVector<DiagramValue> rightValues;
    QString title;
    QColor color;
    QString comments;
    int penWidth = 1;
    bool visible = true;
};

// A sector name of the latest background: where the anchor table and the side rule put it (on
// more lines where it grew), and where it was drawn after giving way to the other names and texts.
struct DiagramName
{
    bool left = false;
    // Index of the name's value in its side's list.
    int value = 0;
    QStringList placedLines;
    QRect placedBox;
    // Empty lines and an empty box: the name found no room and was left out.
    QStringList lines;
    QRect box;
};

// Pure geometry of the diagram, kept apart from the painter so it can be checked with tables.
namespace DiagramGeometry {

struct Circle
{
    QPoint center;
    int radius = 0;
};

// Centre and radius of one circle in its side area; labels move the circles towards the middle.
Circle circle(const QRect &side, bool left, bool labelsOn, bool reduceWithoutLabels);
// Spoke angle in screen degrees of value i of n.
double spokeAngle(int i, int n, bool left);
// Distance of a value from the centre; capped at the outer circle, negative below the minimum.
double valueDistance(double value, int minValue, int maxValue, int radius);
// Point of value i of n on a circle.
QPoint valuePoint(const Circle &c, int i, int n, bool left, double value, int minValue, int maxValue);
// The upper bound of the normal zone on the deviation scale for a person's age.
double normalZoneBound(int age);
// Sector under a pointer that lies at the counter-clockwise (left) or clockwise (right) angle
// theta, in radians, from the top; -1 when the circle has no values.
int sectorAt(double theta, int n);
// Rectangle of a sector name of the given size whose anchor P lies at the whole angle m.
QRect anchorNameRect(const QPoint &p, int m, const QSize &size);
// Applies the side rule to an anchored name rectangle; false when the name is not drawn (the
// other circle's mirrored name stands in the middle).
bool fitNameRect(QRect &rect, int m, bool left, int x1, int x2, int &alignment);
// The lines of a sector name in a rectangle of the given width, at most maxLines: each line
// breaks at the last blank in reach, else after a hyphen, else inside the word (three letters at
// least on either side); the last line is cut with "..." where the rest does not fit on it.
QStringList nameLines(const QString &name, const QFontMetrics &metrics, int width, int maxLines);
// The box the lines of a name take in a name rectangle with the given alignment.
QRect nameBox(const QRect &rect, int alignment, const QStringList &lines, const QFontMetrics &metrics);
// Whether a name's box overprints another text's box or stands closer beside it than the width
// of a blank, where the two words would read as one.
bool namesTouch(const QRect &a, const QRect &b, const QFontMetrics &metrics);
// The rectangle of the "Left" or "Right" caption above a circle; the caption is centred at its
// bottom.
QRect captionRect(const QRect &side, const Circle &c, int captionHeight);
// How far a name moves along its anchor's direction when it gives way: a step of t pixels away
// from the centre at the whole angle m.
QPoint nameShift(int m, int t);
// The left end of the number of grid circle j (from minValue + 1 to maxValue - 1), relative to
// the circle's centre: three pixels right of where the circle crosses the centre line.
int scaleLabelX(int j, int minValue, int maxValue, int radius);
// Whether grid circle j carries its number when every step-th circle is numbered: the whole
// multiples of the step, or every step-th from minValue + 1 on a scale without 0.
bool scaleLabelKept(int j, int minValue, int maxValue, int step);

// A number inside a circle: a grid circle's number or a sector's value. It is drawn left to right
// in `box` (as wide as the text, a line of its font high) under `transform`, with which a value
// turns along its spoke.
struct CircleText
{
    enum Kind
    {
        ScaleNumber,
        SectorValue
    };
    Kind kind = ScaleNumber;
    // The grid circle's value j, or the position of the sector's value in its side's list.
    int index = 0;
    QString text;
    QFont font;
    QRect box;
    QTransform transform;
    // The box where it lands in paint coordinates.
    QPolygonF corners() const { return transform.map(QPolygonF(QRectF(box))); }
};

// The grid circles' numbers shrink to this many pixels at the least before fewer circles are
// numbered.
constexpr double SmallestScaleFont = 8.0;

// The numbers inside one circle when labels and values are shown: each sector's value with two
// decimals along its spoke at the outer end (upright, turned half round on spokes into the left
// half), then the numbers of the grid circles with one decimal, each from scaleLabelX on the line
// through the centre. The circles numbered are every circle, else every second, third …
// (scaleLabelKept), in the given font or one shrunk down to SmallestScaleFont: the first that
// leaves a blank between each number and the circle where the next inner number starts, so that
// two numbers never read as one; a number that would touch a sector's value is left out.
QVector<CircleText> circleTexts(const Circle &c, bool left, const QVector<double> &values, int minValue,
                                int maxValue, const QFont &font, const QPaintDevice *device);

} // namespace DiagramGeometry

class DiagramWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(DiagramWidgetPrivate)

public:
    DiagramWidgetPrivate();

    void reset();
    bool load(const DataFile *file, const QString &title, bool useValueI, bool after, int colour);
    void addTypicalZonesToDiagram(bool isEnergy);
    void addZone(double value, const QColor &color);
    const QVector<DiagramZone> &zones() const { return m_zones; }
    void setMinMax(int a, int b);
    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }

    void setShowLabels(bool val) { setFlag(m_showLabels, val); }
    void setShowTitle(bool val) { setFlag(m_showTitle, val); }
    void setShowParams(bool val) { setFlag(m_showParams, val); }
    void setShowValues(bool val) { setFlag(m_showValues, val); }
    void setShowSelectedSectors(bool val) { setFlag(m_showSelectedSectors, val); }
    void setShowOptimal(bool val) { setFlag(m_showOptimal, val); }
    void setShowZones(bool val) { setFlag(m_showZones, val); }
    bool getShowLabels() const { return m_showLabels; }
    bool getShowTitle() const { return m_showTitle; }
    bool getShowParams() const { return m_showParams; }
    void setSelectedSectors(const QVector<DiagramSector> &sectors, bool left);
    void setSelectedDiagram(int index);
    int getSelectedDiagram() const { return m_selectedDiagram; }
    const QVector<DiagramDataSet> &diagramData() const { return m_diagramData; }
    void setDiagramVisible(int index, bool visible);
    void setDiagramColor(int index, const QColor &color);
    void setDiagramPenWidth(int index, int width);
    void scaleDiagram(int index, double offset, double factor);
    void setCurrentDiagramBold(bool bold) { m_currentDiagramBold = bold; }
    void prepareAll() { clearCache(); }

    void paintTo(QPainter &painter, const QRect &rect, bool dark);
    bool mouseMoveEvent(QMouseEvent *event, QString &toolTip);
    bool mouseMoveTo(const QPoint &p, QString &toolTip);
    void leaveEvent(QEvent *event);
    bool mousePressEvent(QMouseEvent *event, DiagramValue &value);
    QPixmap getAsPicture(QSize size, double scale);

    QPoint leftCenter() const { return m_leftCenter; }
    QPoint rightCenter() const { return m_rightCenter; }
    int radius() const { return m_radius; }
    int hoverIndex() const { return m_hoverIndex; }
    bool hoverLeft() const { return m_hoverLeft; }
    bool hoverRight() const { return m_hoverRight; }
    // How often the background was rebuilt, for tests of its cache.
    int backgroundRenders() const { return m_backgroundRenders; }
    // The boxes the sector names took in the latest background, both circles, in paint coordinates,
    // and the lines drawn in each.
    const QVector<QRect> &nameBoxes() const { return m_nameBoxes; }
    const QVector<QStringList> &nameTexts() const { return m_nameTexts; }
    // Every sector name of the latest background, drawn or left out, left circle first.
    const QVector<DiagramName> &names() const { return m_names; }
    // The other texts of the latest background that no name may touch: the captions, the mean
    // boxes and the title.
    const QVector<QRect> &fixedTextBoxes() const { return m_fixedTextBoxes; }
    // The numbers inside the circles of the latest background, left circle first, as drawn.
    const QVector<DiagramGeometry::CircleText> &circleTexts() const { return m_circleTexts; }

    static constexpr int DefaultWidth = 1400;
    static constexpr int DefaultHeight = 600;

private:
    struct SectorName;

    void setFlag(bool &flag, bool val);
    void clearCache() { m_background = QPixmap(); }
    const DiagramDataSet &selectedSet() const;
    void drawBackground(QPainter &painter, const QRect &side, bool left, const QVector<DiagramValue> &values,
                        bool labelsOn, QVector<SectorName> &names);
    void layOutNames(const QRect &side, bool left, const DiagramGeometry::Circle &c,
                     const QVector<DiagramValue> &values, const QFontMetrics &small,
                     QVector<SectorName> &names) const;
    void giveWay(QVector<SectorName> &names, const QRect &area, const QFontMetrics &small) const;
    void drawWedge(QPainter &painter, const QPoint &center, int index, int count, const QColor &color,
                   bool left) const;
    void drawCurve(QPainter &painter, const DiagramDataSet &set, const QRect &leftSide,
                   const QRect &rightSide, bool labelsOn, bool selected);

    QPoint m_leftCenter;
    QPoint m_rightCenter;
    QPixmap m_background;
    QVector<QRect> m_nameBoxes;
    QVector<QStringList> m_nameTexts;
    QVector<DiagramName> m_names;
    QVector<QRect> m_fixedTextBoxes;
    QVector<DiagramGeometry::CircleText> m_circleTexts;
    QSize m_backgroundSize;
    bool m_backgroundDark = false;
    int m_minValue = -3;
    int m_maxValue = 3;
    bool m_showZones = true;
    bool m_isEnergy = false;
    int m_radius = 0;
    int m_selectedDiagram = -1;
    int m_hoverIndex = -1;
    bool m_hoverLeft = false;
    bool m_hoverRight = false;
    bool m_showLabels = true;
    bool m_showTitle = false;
    bool m_showParams = true;
    bool m_showValues = true;
    bool m_showSelectedSectors = false;
    QVector<DiagramSector> m_leftSelectedSectors;
    QVector<DiagramSector> m_rightSelectedSectors;
    bool m_showOptimal = false;
    double m_optimalZoneValue = 0;
    bool m_currentDiagramBold = true;
    QColor m_axisColor;
    QFont m_smallFont;
    QFont m_mediumFont;
    QFont m_largeFont;
    QVector<DiagramDataSet> m_diagramData;
    QVector<DiagramZone> m_zones;
    int m_backgroundRenders = 0;
};
