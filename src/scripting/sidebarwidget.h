#pragma once

// The strip along the script editor's left edge: line numbers and fold markers of the visible
// lines. It keeps entries only for lines that intersect it; the editor fills them in
// JSEdit::updateSidebar(). The marker pictures are drawn once and reused.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class JSEdit;

struct BlockInfo
{
    int top = 0;
    int lineNumber = 0;
    bool foldable = false;
    bool folded = false;
};

class SidebarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SidebarWidget(JSEdit *editor);

    QVector<BlockInfo> entries;
    QColor backgroundColor = QColor(192, 192, 192);
    QColor numberColor = Qt::black;
    QColor foldAreaColor = Qt::white;
    QColor markerColor = QColor(192, 192, 192);
    QFont font;
    int foldAreaWidth = 0;
    QPixmap foldedMarker;
    QPixmap unfoldedMarker;

    // Paints the sidebar; paintEvent draws through this.
    void paintTo(QPainter &painter, const QRect &exposed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void updateMarkers();

    int m_markerSize = -1;
    QColor m_markerColorDrawn;
    qreal m_markerRatio = 0;
};
