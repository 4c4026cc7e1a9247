#pragma once

// One series of a line plot: samples in time order with running statistics (least, greatest and
// sum of the valid values), a coarse view in bars of 300 samples, one step of undo for deletions
// and the series text in which scan files store it.
//
// Appending is incremental (one statistics update and one bar recomputed); everything is rebuilt
// only after load, delete and undo.
//
// The series text is Base64 (standard alphabet, padded, no line breaks) of a big-endian block: a
// 32-bit count, then per sample the value as binary64, the label as a 32-bit byte length
// (0xFFFFFFFF for none) with UTF-16BE code units, and the time as a signed 32-bit int. Other
// programs read it byte for byte.

#include "lineplotvalue.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QVector>

class QDataStream;

class LineDataSet
{
public:
    static constexpr int PointsPerBar = 300;
    static constexpr double EmptyMin = 1000000.0;
    static constexpr double EmptyMax = -1000000.0;

    LineDataSet(const QString &name = QString(), const QColor &color = QColor(),
                const QString &comments = QString());

    void reset();
    void addValue(double value, quint32 time);
    void addPoint(const LinePlotValue &point);
    // Appends count unlabelled samples; their times go on by 1 from the last sample's (from 1 when empty).
    void addValues(double value, int count);
    const LinePlotValue *getLastValue() const;

    // index -1 labels the last sample. The record separators of the environment data text are
    // removed from the text first (cleanLabel).
    void addLabel(const QString &label, int index);
    QString getLabel(int index) const;
    int getNumLabels() const;

    QVector<double> getPoints() const;
    double getMiddle() const;
    bool hasValidValue() const { return m_maxValue >= m_minValue; }

    void recalcBarValue(int bar);
    void recalcValues();

    // Deletes the inclusive range (ends in either order); one step of undo.
    void deletePoints(int from, int to);
    // Keeps only the inclusive range; the samples before and after it are one step of undo.
    void deleteOutside(int from, int to);
    void undo();
    bool canUndo() const;

    void saveToString(QString &text) const;
    void loadFromString(const QString &text);
    // Appends the block of samples min(from, to) .. max(from, to) (those that exist) to the stream.
    void saveSelectedToStream(QDataStream &stream, int from, int to) const;

    // The block of a run of samples, and its Base64 text.
    static QByteArray encodeBlock(const LinePlotValue *points, int count);
    static QString encodeText(const QVector<LinePlotValue> &points);
    // Reads one block from data at offset (moved past it). False for a block that ends early or
    // holds a bad label length; points is then empty.
    static bool decodeBlock(const QByteArray &data, int &offset, QVector<LinePlotValue> &points);
    static bool decodeText(const QString &text, QVector<LinePlotValue> &points);
    // A label that cannot form or complete a separator of the environment data text
    // (OfflineFingerCache::cleanInfo).
    static QString cleanLabel(const QString &label);

    const QVector<LinePlotValue> &points() const { return m_points; }
    const QVector<LinePlotBarValue> &bars() const { return m_bars; }
    int count() const { return m_points.size(); }
    int pointsPerBar() const { return PointsPerBar; }
    // Position and samples of the first range the next undo puts back; -1 and empty when none.
    int undoPosition() const;
    QVector<LinePlotValue> undoPoints() const;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    QString comments() const { return m_comments; }
    void setComments(const QString &comments) { m_comments = comments; }
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    double sum() const { return m_sum; }

private:
    struct UndoRange
    {
        int position = -1;
        QVector<LinePlotValue> points;
    };

    void addToStatistics(double value);
    void resetStatistics();
    void relabelBar(int bar);
    UndoRange cutRange(int lo, int hi);

    // Ascending original positions; put back in this order.
    QVector<UndoRange> m_undo;
    QVector<LinePlotValue> m_points;
    QVector<LinePlotBarValue> m_bars;
    QString m_name;
    QColor m_color;
    QString m_comments;
    double m_minValue = EmptyMin;
    double m_maxValue = EmptyMax;
    double m_sum = 0;
    int m_validCount = 0;
};
