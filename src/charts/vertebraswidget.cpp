/*
 * Shows the spine picture with its value labels. The constructor fills a table of marker colours
 * and positions in the order of the vertebrae, and load pairs each system with a table entry
 * purely by its place in the list, so the caller's order decides which marker a label belongs to.
 */
#include "vertebraswidget.h"

#include "drawingutils.h"
#include "system.h"

static void initSpineResources()
{
    Q_INIT_RESOURCE(charts);
}

VertebrasWidget::VertebrasWidget(QWidget *parent)
    : ImageNotesWidget(parent)
{
    initSpineResources();
    struct Row
    {
        QRgb color;
        int x, y;
    };
    // Positions are in units of a 190 x 1264 drawing and become fractions below. QColor ignores
    // the alpha byte of a QRgb, so these colours are opaque.
    static const Row rows[] = {
        { 0xFFC922, 107, 17 },   { 0xFFC922, 116, 51 },  { 0xFFC922, 127, 79 },  { 0xFFC922, 133, 108 },
        { 0xFFC922, 141, 137 },  { 0xFFC922, 148, 168 }, { 0xFFC922, 152, 205 }, { 0x00B3C8, 149, 244 },
        { 0x00B3C8, 143, 290 },  { 0x00B3C8, 134, 328 }, { 0x00B3C8, 124, 363 }, { 0x00B3C8, 114, 407 },
        { 0x00B3C8, 108, 444 },  { 0x00B3C8, 103, 485 }, { 0x00B3C8, 109, 531 }, { 0x00B3C8, 117, 574 },
        { 0x00B3C8, 127, 618 },  { 0x00B3C8, 138, 665 }, { 0x00B3C8, 153, 715 }, { 0xCCDB00, 169, 765 },
        { 0xCCDB00, 181, 828 },  { 0xCCDB00, 187, 887 }, { 0xCCDB00, 187, 948 }, { 0xCCDB00, 181, 1010 },
        { 0xFF5000, 123, 1126 }, { 0xA86AC6, 81, 1231 },
    };
    for (const Row &row : rows)
        m_positions.append({ QColor(row.color), QPointF(row.x / 190.0, row.y / 1264.0) });
    setVectorImage(QStringLiteral(":/images/vertebras.svg"));
}

bool VertebrasWidget::load(const QVector<System *> &vertebras, double overall, bool female)
{
    clear();
    addValue(tr("Overall"), getEnergyColor(overall), palette().color(QPalette::WindowText), QPointF());
    int b = 0;
    for (const System *vertebra : vertebras) {
        const VertebrasValue &position = m_positions.at(b);
        addValue(vertebra->name(), getEnergyColor(vertebra->value()), position.color, position.point);
        ++b;
        // For a female picture, entry 22 is passed over: the 23rd system takes entry 23, at y =
        // 1010 instead of 948.
        if (b == 22 && female)
            b = 23;
        // Starts again at the first marker, so a list longer than the table never indexes past its
        // end.
        if (b == m_positions.size())
            b = 0;
    }
    return !vertebras.isEmpty();
}
