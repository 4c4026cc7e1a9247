#pragma once

// State and drawing of the chakra chart: seven chakra levels (chakra 1 at the bottom), one circle
// per chakra and loaded scan whose radius follows the chakra's energy and whose centre is shifted
// by its asymmetry, over the asymmetry zones, guide lines, a body picture and the side captions.
// The geometry of the most recent painting is kept for the hit test.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

#include <array>

class DataFile;
class QPainter;

struct ChakraDataSet
{
    std::array<double, 7> value {};
    std::array<double, 7> asymmetry {};
    std::array<double, 7> align {};
    double midValue = 0;
    double midAlign = 0;
    QString title;
    QColor color;
    int sex = 0;
    QString comments;
};

// The chart geometry for one painting; integer arithmetic as drawn.
struct ChakraGeometry
{
    int step = 0;
    int minRadius = 5;
    int maxRadius = 0;
    int leftX = 0;
    int rightX = 0;
    int centerX = 0;
    int width = 0;
    int bottom = 0;

    static ChakraGeometry compute(const QRect &rect, int numberWidth, int wordSpacing);
    int chakraY(int chakra) const { return bottom - (chakra + 1) * step; }
    int radiusByValue(double value) const;
    int xByAsymmetry(double asymmetry) const;
    int zoneWidth() const { return width / 6; }
};

class ChakraWidgetPrivate
{
public:
    ChakraWidgetPrivate();

    void reset();
    bool load(const DataFile *file, const QString &title, bool after, int colour);
    void paintTo(QPainter &painter, const QRect &rect, bool dark);
    QPixmap getAsPicture(QSize size, double scale);
    int findChakraByXY(int x, int y) const;

    const QVector<ChakraDataSet> &chakraData() const { return m_chakraData; }
    int selectedChakra() const { return m_selectedChakra; }
    void setSelectedChakra(int chakra) { m_selectedChakra = chakra; }
    int selectedChakraData() const { return m_selectedChakraData; }
    void setSelectedChakraData(int index);
    bool selectedChakraDataSet(ChakraDataSet &out) const;
    void setShowBalance(bool show) { m_showBalance = show; }
    void setShowInfo(bool show) { m_showInfo = show; }
    bool onlyCenters() const { return m_onlyCenters; }
    void setOnlyCenters(bool only);
    bool simpleView() const { return m_simpleView; }
    void setSimpleView(bool simple);
    void saveToConfig(const QString &group) const;
    void loadFromConfig(const QString &group);

    const ChakraGeometry &geometry() const { return m_geometry; }
    // The rectangle of the most recent painting.
    QRect chartRect() const { return m_rect; }
    int computeChakraRadius(int set, int chakra) const;
    int computeChakraX(int set, int chakra) const;
    // Where the last painting put the body picture and the two side text blocks (the blocks as
    // their text came out, wrapped lines included).
    QRect bodyRect() const { return m_bodyRect; }
    QPixmap bodyPicture() const { return m_bgImage; }
    QRect leftCaptionRect() const { return m_leftCaptionRect; }
    QRect rightCaptionRect() const { return m_rightCaptionRect; }
    // How often the body picture was rendered, for tests of its cache.
    int bodyRenders() const { return m_bodyRenders; }

    static constexpr int DefaultWidth = 900;
    static constexpr int DefaultHeight = 650;

private:
    void drawBgZone(QPainter &painter, const QRect &rect, int left, int right, int w, const QColor &colour,
                    bool dark) const;
    QPixmap getBgImage(QSize size, int sex) const;
    void drawChakras(QPainter &painter, double dpr, bool selectedPass);
    QImage getChakraImage(int radius, int glow, int chakra, double dpr);
    QColor chakraColor(int chakra) const;
    QColor chakraAltColor(int chakra) const;

    QPixmap m_bgImage;
    QSize m_bgPhotoSize { -1, -1 };
    QPixmap m_bgPhoto;
    QRect m_rect;
    QRect m_bodyRect;
    QRect m_leftCaptionRect;
    QRect m_rightCaptionRect;
    bool m_showBalance = false;
    bool m_showInfo = false;
    bool m_onlyCenters = false;
    bool m_simpleView = true;
    QFont m_numberFont;
    QFont m_captionFont;
    ChakraGeometry m_geometry;
    int m_selectedChakra = -1;
    int m_selectedChakraData = -1;
    QVector<ChakraDataSet> m_chakraData;
    std::array<QBrush, 7> m_chakraBrushes;
    std::array<QImage, 7> m_chakraImages;
    int m_glowWidth = 20;
    int m_bodyRenders = 0;
};
