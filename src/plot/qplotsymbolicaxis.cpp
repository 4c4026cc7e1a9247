/*
 * Keeps a list of labels whose length is the number of marks, so adding or removing a label also
 * changes the number of cells.
 */
#include "qplotsymbolicaxis.h"

QPlotSymbolicAxis::QPlotSymbolicAxis(const QString &name, const QStringList &labels)
    : QPlotAxis(name, SymbolicAxis)
    , m_labels(labels)
{
}

QPlotSymbolicAxis::QPlotSymbolicAxis(const QString &name, const char **labels, int count)
    : QPlotAxis(name, SymbolicAxis)
{
    setMarkLabels(labels, count);
}

QPlotAxis *QPlotSymbolicAxis::clone() const
{
    return new QPlotSymbolicAxis(*this);
}

QString QPlotSymbolicAxis::getMarkLabel(int index) const
{
    return index >= 0 && index < m_labels.size() ? m_labels[index] : QString();
}

void QPlotSymbolicAxis::setMarkLabels(const char **labels, int count)
{
    m_labels.clear();
    // A null array leaves the list empty whatever the count, as does a count of zero or less.
    for (int i = 0; labels && i < count; ++i)
        m_labels.append(labels[i] ? QString::fromLatin1(labels[i]) : QString());
}

void QPlotSymbolicAxis::removeMarkLabel(int index)
{
    // Later labels move down by one index, so the values drawn at those indexes get different
    // labels.
    if (index >= 0 && index < m_labels.size())
        m_labels.removeAt(index);
}
