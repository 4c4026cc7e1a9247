#pragma once

// An axis of equal cells, one per label (organs, chakras, dates...).

#include "qplotaxis.h"

#include <QStringList>

class QPlotSymbolicAxis : public QPlotAxis
{
public:
    QPlotSymbolicAxis(const QString &name, const QStringList &labels);
    QPlotSymbolicAxis(const QString &name, const char **labels, int count);

    QPlotAxis *clone() const override;
    int getMarksNumber() const override { return int(m_labels.size()); }
    // Empty for an index outside the labels.
    QString getMarkLabel(int index) const override;

    void setMarkLabels(const QStringList &labels) { m_labels = labels; }
    // The first `count` strings (ASCII); a null entry becomes an empty label.
    void setMarkLabels(const char **labels, int count);
    void addMarkLabel(const QString &label) { m_labels.append(label); }
    void removeMarkLabel(int index);

private:
    QStringList m_labels;
};
