#pragma once

// Item delegate of the program's lists and tables: paints without the focus frame and, when
// asked, adds a download-progress pie to rows whose scan file is being downloaded. Which rows
// download is known only to the scan-list models above this library; they install a
// ProgressSource once (rows answer -1 when they are not downloading).

#include "isolatingitemdelegate.h"

#include <functional>

class NoFocusDelegate : public IsolatingItemDelegate
{
    Q_OBJECT

public:
    // The download percentage of a row, or -1 when it is not downloading (or not a scan row).
    using ProgressSource = std::function<int(const QModelIndex &index)>;

    explicit NoFocusDelegate(QWidget *parent = nullptr, bool drawProgress = false);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    void defaultPaint(QPainter *painter, QStyleOptionViewItem &option, const QModelIndex &index) const;

    static void drawProgressIcon(QPainter *painter, QWidget *widget, const QStyleOptionViewItem &option,
                                 const QModelIndex &index);
    static void setProgressSource(ProgressSource source);

private:
    bool m_drawProgress;
};
