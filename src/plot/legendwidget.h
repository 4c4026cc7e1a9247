#pragma once

// The legend list beside the charts: one row per data set with a colour square, a title and
// optional rich-text comments. Charts keep its current row and their highlighted data set in step
// through setCurrentRow and currentRowChanged, and append its picture to their exported pictures.
// The comments of a row are a scan's note, outside text: addLegendItem stores them as an HTML
// fragment that shows the note's characters as they are (a note from the scan list's rich-text
// editor as its plain text). They never load outside resources (images, style sheets).

#include <QListView>
#include <QPixmap>

class QStandardItem;
class QStandardItemModel;

class LegendWidget : public QListView
{
    Q_OBJECT
public:
    static constexpr int ColorRole = Qt::UserRole + 1;
    static constexpr int CommentsRole = Qt::UserRole + 2;

    explicit LegendWidget(QWidget *parent = nullptr);

    // The comments are the note's text (noteToHtml), never markup of the caller's.
    void addLegendItem(const QColor &color, const QString &title, const QString &comments = QString());
    void clear();
    void assign(const LegendWidget *other);
    void setCurrentRow(int row);
    int currentRow() const;
    int count() const;
    QStandardItemModel *legendModel() const { return m_model; }

    // Height that shows every row: the title's line per row (titleHeight), plus the comments laid
    // out at width - 20.
    int suitableVertSize(int width, bool withComments) const;
    // All rows, 4 pixels apart on white; a null pixmap without rows.
    QPixmap getAsPicture(double scale, bool withComments) const;

    // Height of a row's title line: the font's height, at least the 16-pixel colour square.
    static int titleHeight(const QFontMetrics &metrics);
    static void paintItem(QPainter *painter, const QStandardItem *item, QRect rect, const QColor &textColor,
                          bool withComments);
    // Height of a row's comments laid out at the width, at most 200 pixels.
    static int commentsHeight(const QStandardItem *item, int width);
    // A titled panel ("Legend") holding a new legend; the caller owns the panel.
    static QWidget *createLegendWidget(LegendWidget **legend);

signals:
    void currentRowChanged(int currentrow);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void emitCurrentItemChanged(const QModelIndex &current, const QModelIndex &previous);

    QStandardItemModel *m_model;
};
