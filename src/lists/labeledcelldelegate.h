#pragma once

// Cell painting of the list tables: the label colour stays visible on a selected row as a
// 2-pixel strip at the cell's leading edge; scan rows share the cell between the person (left)
// and the time (right: at most 170 pixels, or what the time's text needs), swapped in
// right-to-left layouts.

#include "nofocusdelegate.h"

#include <QPair>
#include <QRect>

class QPainter;

class LabeledCellDelegate : public NoFocusDelegate
{
    Q_OBJECT

public:
    LabeledCellDelegate(QWidget *parent, bool withProgress);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The strip of a selected labelled cell.
    static QRect stripRect(const QRect &cell, Qt::LayoutDirection direction);
    // The two parts of a scan row cell: (person part, time part). The time part is half the cell,
    // at most 170 pixels; where its text needs more (timeWidth: the date, time and length with the
    // scan kind's icon), it takes that width, up to two thirds of the cell, so that the date and
    // time are read whole and the person keeps a part.
    static QPair<QRect, QRect> splitParts(const QRect &cell, Qt::LayoutDirection direction,
                                          int timeWidth = 0);
    // Fills the strip when the cell is selected and has a label colour.
    static void paintStrip(QPainter *painter, const QStyleOptionViewItem &option);
};
