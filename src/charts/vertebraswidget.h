#pragma once

// A side view of the spine with a column of value labels: "Overall" first, then one label per
// vertebra tied by a leader line to its marker, filled in the colour of its energy; markers carry
// the colour of the spine segment.

#include "imagenoteswidget.h"

#include <QVector>

class System;

struct VertebrasValue
{
    QColor color;
    QPointF point;
};

class VertebrasWidget : public ImageNotesWidget
{
    Q_OBJECT

public:
    explicit VertebrasWidget(QWidget *parent = nullptr);

    bool load(const QVector<System *> &vertebras, double overall, bool female);
    const QVector<VertebrasValue> &positions() const { return m_positions; }

private:
    QVector<VertebrasValue> m_positions;
};
